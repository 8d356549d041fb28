// The world a fuzz run plays in: a temporary tree with a fixture system
// root, a home for root's scans, a home for a throw-away desktop user (made
// with useradd when the run is root's and the tool exists), a bundle folder
// and the socket's folder. Everything, the user included, is removed when
// the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace fuzz {

class FuzzFixture {
 public:
  FuzzFixture() = default;
  ~FuzzFixture();
  FuzzFixture(const FuzzFixture&) = delete;
  FuzzFixture& operator=(const FuzzFixture&) = delete;

  // Makes the tree (and the user when wantUser); false with *error set.
  bool Create(bool wantUser, std::string* error);

  // Puts back whatever junk the cleans of the run removed (missing files
  // only; called from one thread while the run goes on).
  void Replant();

  const std::string& Root() const { return m_root; }
  std::string SysRoot() const { return m_root + "/sysroot"; }
  std::string RootHome() const { return m_root + "/roothome"; }
  // Stands in for root's own home inside the server's mount namespace.
  std::string RootHomeStandIn() const { return m_root + "/rootpw"; }
  std::string UserHome() const { return m_root + "/home/fuzzer"; }
  std::string Bundle() const { return m_root + "/Ostrel.app"; }
  std::string Socket() const { return m_root + "/run/task.sock"; }

  bool HaveUser() const { return !m_userName.empty(); }
  uid_t UserUid() const { return m_uid; }
  gid_t UserGid() const { return m_gid; }

  // Paths of the fixture's applications and plug-ins (clean templates).
  std::vector<std::string> Bundles() const;

 private:
  bool MakeUser(std::string* error);
  void PlantHome(const std::string& home, uid_t uid, gid_t gid);
  void PlantSystem();

  std::string m_root;
  std::string m_userName;
  uid_t m_uid = 0;
  gid_t m_gid = 0;
};

}  // namespace fuzz
