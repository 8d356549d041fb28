#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The skin's pictograms: line drawings in a unit square, drawn into any box
// in one colour. `back` is the colour under the glyph, used where a glyph
// covers part of itself (the front page of two documents).
enum class Glyph {
    None, AppGrid, ArrowDown, Bars, BigFile, Book, Broom, Bubble, Calendar, Check, Chip, ChevronDown,
    ChevronLeft, ChevronRight, Clock, Compass, Cookie, Cross, Document, Documents, Drive, Envelope,
    Exclamation, Eye, Form, Gauge, Gear, Globe, Hammer, History, Html5, Layers, Lock, Magnifier, Minus,
    Note, Paperclip, Person, Phone, Picture, PieFree, PieUsed, Puzzle, Question, Refresh, Ring, Rocket,
    Server, Shield, Smiley, Sparkle, Trash, Wheel, Wifi,
};

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& color,
               const QColor& back = Qt::transparent);
