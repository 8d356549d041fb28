// Which file systems a whole-disk walk may enter: a share or a USB disk taken
// for the local disk would have its files offered for deletion (and read
// over the network); the home taken for a share would hide the user's files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <platform/LocalFileSystems.h>

#include "ScopedTmpfs.h"
#include "TestEnv.h"

namespace {

using platform::FileSystemKind;
using platform::MountRecord;

MountRecord Parsed(const std::string& line) {
  MountRecord record;
  EXPECT_TRUE(platform::ParseMountInfoLine(line, &record)) << line;
  return record;
}

// A fixture sysfs: a fixed SATA disk, a USB stick that says it is
// removable, and a USB disk that says it is fixed.
class LocalFileSystemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string sys = m_sys.path();
    const std::string pci = sys + "/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda";
    const std::string stick = sys + "/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/sdb";
    const std::string usbDisk = sys + "/devices/pci0000:00/0000:00:14.0/usb3/3-2/3-2:1.0/host7/block/sdc";
    testenv::WriteFile(pci + "/removable", "0\n");
    testenv::MakeDirs(pci + "/sda2");
    testenv::WriteFile(stick + "/removable", "1\n");
    testenv::MakeDirs(stick + "/sdb1");
    testenv::WriteFile(usbDisk + "/removable", "0\n");
    testenv::MakeDirs(usbDisk + "/sdc1");
    testenv::MakeDirs(sys + "/dev/block");
    Link(pci + "/sda2", sys + "/dev/block/8:2");
    Link(stick + "/sdb1", sys + "/dev/block/8:17");
    Link(usbDisk + "/sdc1", sys + "/dev/block/8:33");
    testenv::MakeDirs(sys + "/class/block");
    Link(stick + "/sdb1", sys + "/class/block/sdb1");
  }
  static void Link(const std::string& target, const std::string& link) {
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
  }

  testenv::TempDir m_sys;
};

TEST_F(LocalFileSystemsTest, MountsAreToldByTypePlaceAndDevice) {
  struct Case {
    const char* line;
    const char* mountPoint;
    const char* fsType;
    FileSystemKind kind;
  } cases[] = {
      {"22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw,errors=remount-ro", "/", "ext4",
       FileSystemKind::kLocal},
      {"40 22 0:45 / /home/ann/nas rw,relatime shared:30 - nfs4 server:/export rw,vers=4.2", "/home/ann/nas", "nfs4",
       FileSystemKind::kNetwork},
      {"41 22 0:46 / /srv/win\\040share rw - cifs //host/share rw", "/srv/win share", "cifs",
       FileSystemKind::kNetwork},
      {"42 22 0:47 / /home/ann/remote rw,nosuid,nodev - fuse.sshfs ann@host:/ rw,user_id=1000", "/home/ann/remote",
       "fuse.sshfs", FileSystemKind::kNetwork},
      {"43 22 0:48 / /home/ann/scratch rw shared:5 - tmpfs tmpfs rw,size=1024k", "/home/ann/scratch", "tmpfs",
       FileSystemKind::kLocal},
      // Mounted by the desktop where removable media go; the disk itself
      // is no concern then.
      {"44 22 8:49 / /media/ann/USB rw,nosuid shared:40 - vfat /dev/sdd1 rw", "/media/ann/USB", "vfat",
       FileSystemKind::kRemovable},
      {"45 22 8:50 / /run/media/ann/Backup rw - exfat /dev/sdd2 rw", "/run/media/ann/Backup", "exfat",
       FileSystemKind::kRemovable},
      // Mounted elsewhere: the stick says it is removable (on its disk,
      // not its partition); the USB disk says it is fixed, its place in
      // the device tree tells.
      {"46 22 8:17 / /data/stick rw - vfat /dev/sdb1 rw", "/data/stick", "vfat", FileSystemKind::kRemovable},
      {"47 22 8:33 / /data/usbdisk rw - ext4 /dev/sdc1 rw", "/data/usbdisk", "ext4", FileSystemKind::kRemovable},
      // btrfs reports an anonymous device: the source names the disk.
      {"48 22 0:60 /@data /data/btrfs rw - btrfs /dev/sdb1 rw", "/data/btrfs", "btrfs", FileSystemKind::kRemovable},
      {"49 22 0:61 / /media-library rw - ext4 /dev/sda3 rw", "/media-library", "ext4", FileSystemKind::kLocal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const MountRecord record = Parsed(c.line);
    EXPECT_EQ(record.mountPoint, c.mountPoint);
    EXPECT_EQ(record.fsType, c.fsType);
    EXPECT_EQ(platform::ClassifyMount(record, m_sys.path()), c.kind);
  }
  EXPECT_EQ(Parsed(cases[0].line).device, makedev(8, 2));
  MountRecord ignored;
  for (const char* bad : {"", "22 1 8:2 / / rw", "x y z", "22 1 8-2 / / rw - ext4 /dev/sda2 rw"})
    EXPECT_FALSE(platform::ParseMountInfoLine(bad, &ignored)) << bad;
}

TEST_F(LocalFileSystemsTest, APathBelongsToTheLastMountOnItsLongestMountPoint) {
  const std::string table = m_sys.path() + "/mountinfo";
  testenv::WriteFile(table,
                     "22 1 8:2 / / rw - ext4 /dev/sda2 rw\n"
                     "40 22 0:45 / /home/ann/nas rw - nfs4 server:/export rw\n"
                     "not a mount line\n"
                     "41 22 0:46 / /home/ann/nas rw - ext4 /dev/sda5 rw\n"
                     "42 22 0:47 / /home/ann/nas/inner rw - cifs //h/s rw\n");
  const std::vector<MountRecord> mounts = platform::ReadMountTable(table);
  ASSERT_EQ(mounts.size(), 4u);
  struct Case {
    const char* path;
    const char* fsType;
  } cases[] = {{"/home/ann/nas/film.mkv", "ext4"},
               {"/home/ann/nas/inner/x", "cifs"},
               {"/home/ann/nasty/x", "ext4"},
               {"/home/ann/nas", "ext4"},
               {"/etc", "ext4"}};
  for (const Case& c : cases) {
    const MountRecord* holding = platform::MountHolding(mounts, c.path);
    ASSERT_NE(holding, nullptr) << c.path;
    EXPECT_EQ(holding->fsType, c.fsType) << c.path;
  }
  EXPECT_EQ(platform::MountHolding(mounts, "/home/ann/nas/film.mkv")->source, "/dev/sda5") << "mounted last wins";
  EXPECT_TRUE(platform::ReadMountTable(m_sys.path() + "/missing").empty());
}

TEST_F(LocalFileSystemsTest, SwapFilesAreReadWithTheirEscapes) {
  const std::string swaps = m_sys.path() + "/swaps";
  testenv::WriteFile(swaps,
                     "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
                     "/dev/sda3                               partition\t8388604\t\t0\t\t-2\n"
                     "/swapfile                               file\t\t2097148\t\t0\t\t-3\n"
                     "/var/swap\\040space                      file\t\t1024\t\t0\t\t-4\n"
                     "/old.swap\\040(deleted)                   file\t\t1024\t\t0\t\t-5\n");
  EXPECT_EQ(platform::ReadSwapFiles(swaps),
            (std::vector<std::string>{"/dev/sda3", "/swapfile", "/var/swap space", "/old.swap"}));
  EXPECT_TRUE(platform::ReadSwapFiles(m_sys.path() + "/missing").empty());
}

// The home's own file system, mounted for the test, counts only while the
// table calls it local; the root's always counts.
TEST_F(LocalFileSystemsTest, AHomeOnAShareIsNotAllowed) {
  testenv::TempDir fixture;
  const std::string root = fixture.path() + "/root";
  const std::string home = fixture.path() + "/home";
  testenv::MakeDirs(root);
  testenv::MakeDirs(home);
  testenv::ScopedTmpfs mount(home);
  if (!mount.mounted()) GTEST_SKIP() << "needs root to mount a tmpfs";
  struct stat rootSt, homeSt;
  ASSERT_EQ(::stat(root.c_str(), &rootSt), 0);
  ASSERT_EQ(::stat(home.c_str(), &homeSt), 0);
  ASSERT_NE(rootSt.st_dev, homeSt.st_dev);
  for (const char* type : {"nfs4", "tmpfs", "fuse.sshfs"}) {
    SCOPED_TRACE(type);
    const std::string table = fixture.path() + "/mountinfo";
    testenv::WriteFile(table, std::string("22 1 0:99 / / rw - ext4 /dev/sda2 rw\n") + "40 22 0:45 / " + home +
                                  " rw - " + type + " server:/export rw\n");
    const platform::CLocalFileSystems fileSystems(root, {home}, table, m_sys.path());
    EXPECT_TRUE(fileSystems.Allows(rootSt.st_dev));
    EXPECT_EQ(fileSystems.Allows(homeSt.st_dev), std::string(type) == "tmpfs");
    EXPECT_EQ(fileSystems.AllowedDevices().size(), std::string(type) == "tmpfs" ? 2u : 1u);
    // The mount point as the walk from the fixture meets it.
    EXPECT_EQ(fileSystems.MountPointsBelow(fixture.path() + "/"),
              (std::unordered_set<std::string>{fixture.path() + "/home"}));
  }
}

}  // namespace
