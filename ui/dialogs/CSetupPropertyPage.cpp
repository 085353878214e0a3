// The settings sheet's page base: the head, the bound controls and the number checks.
#include "ui/dialogs/CSetupPropertyPage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QVBoxLayout>

// The sheet's drawings live in the static dialogs library, whose registration the linker would
// otherwise drop: nothing refers to it by name.
static void InitSheetIcons() {
    // The static local makes the registration run once, however many icons are built.
    // Q_INIT_RESOURCE must be used outside any namespace, so this function cannot move into the
    // anonymous one below.
    static const bool done = [] {
        Q_INIT_RESOURCE(sheet_icons);
        return true;
    }();
    (void)done;
}

namespace {

QString Name(const CSettingField& field) {
    return QString::fromLatin1(field.name);
}

}  // namespace

// The fill comes first because the array has no values of its own at construction. The six listed
// colours then overwrite entries 0 to 5, and entries 6 to 15 stay black.
CCustomColors::CCustomColors() {
    colors.fill(qRgb(0, 0, 0));
    const QRgb first[] = {qRgb(160, 224, 224), qRgb(0, 128, 255), qRgb(130, 192, 255),
                          qRgb(255, 255, 255), qRgb(0, 200, 100), qRgb(0, 64, 0)};
    std::copy(std::begin(first), std::end(first), colors.begin());
}

QString SettingLabel(const CSettingField& field) {
    return QCoreApplication::translate("CSettings", field.label);
}

// Works in two stages, shape first and range second, so that a wrong text and a wrong size get
// different messages. `value` is written only on success; after a failure it keeps what the caller
// put there. With a range of 1 to 10, " +7 " is trimmed, matches and gives 7, "7.5" and an empty
// box fail the pattern, and "11" fails the range.
QString CheckNumber(const QString& text, int minimum, int maximum, int& value) {
    // Only the ASCII digits pass, so full-width digits get the message that asks for an integer.
    // The pattern is compiled once and kept for later calls.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const QString number = text.trimmed();
    if (!integer.match(number).hasMatch())
        return QCoreApplication::translate("CSetupPages", "整数を入力してください。");
    bool fits = false;
    // Parsed in 64 bits, so a number just beyond the range of int is still compared by its true
    // value. `fits` turns false only for texts too long even for that, since the pattern has
    // already settled the shape.
    const qlonglong parsed = number.toLongLong(&fits);
    // Digits too many for any number count as out of range: the text is an integer.
    if (!fits || parsed < minimum || parsed > maximum)
        return QCoreApplication::translate("CSetupPages",
                                           "%1 から %2 までの整数を入力してください。")
            .arg(minimum)
            .arg(maximum);
    // The range test has already put `parsed` between two int limits, so the cast loses nothing.
    value = static_cast<int>(parsed);
    return QString();
}

// Red is the lowest byte, unlike in QRgb, where blue is. The value 16744448 is 0xFF8000, which
// gives red 0, green 128 and blue 255. The top byte is ignored, and going through an unsigned type
// keeps a negative value's sign out of the shifts.
QColor ColorOfValue(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>(v >> 8 & 0xFF),
                  static_cast<int>(v >> 16 & 0xFF));
}

// The reverse of ColorOfValue; the alpha of the colour is dropped. Red 160, green 224 and blue 224
// give 160 + 57344 + 14680064 = 14737568.
std::int32_t ValueOfColor(const QColor& color) {
    return color.red() | color.green() << 8 | color.blue() << 16;
}

// The body layout starts without a parent and is owned by the page once it is added below. It is
// still empty then: a derived page fills it afterwards through Body().
CSetupPropertyPage::CSetupPropertyPage(const char* iconFile, const QString& header)
    : m_body(new QVBoxLayout) {
    auto* icon = new CSheetIcon(iconFile, 32);
    auto* text = new QLabel(header);
    text->setObjectName(QStringLiteral("headerText"));
    auto* head = new QHBoxLayout;
    head->addWidget(icon, 0, Qt::AlignTop);
    head->addSpacing(8);
    head->addWidget(text, 1, Qt::AlignVCenter);
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("headerLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(line);
    layout->addSpacing(4);
    layout->addLayout(m_body);
    // Takes up the spare height, so a page with few controls keeps them at the top under the head.
    layout->addStretch(1);
}

// Overwrites whatever the controls hold, so a caller that wants to keep the user's edits must ask
// WasShown() first.
void CSetupPropertyPage::ShowValues(const CSettings& values) {
    for (const CBinding& binding : m_bindings) binding.show(values);
    m_shown = true;
}

// Stops at the first refusal, in the order the controls were added. Settings bound before the
// failing box are already written to `values` by then, and those after it are left as they were.
bool CSetupPropertyPage::ReadValues(CSettings& values, CNumberCheckFailure& failure) const {
    for (const CBinding& binding : m_bindings)
        if (!binding.read(values, failure)) return false;
    return true;
}

const CSettingField& CSetupPropertyPage::FieldOf(std::int32_t CSettings::*member) {
    return SettingFieldOf(member);
}

const CSettingField& CSetupPropertyPage::FieldOf(QString CSettings::*member) {
    return SettingFieldOf(member);
}

// Wraps a reader that cannot fail in the signature that can, so ReadValues treats all bindings
// alike. Both functions are kept for the page's lifetime, so what they capture must live as long
// as the page.
void CSetupPropertyPage::Bind(std::function<void(const CSettings&)> show,
                              std::function<void(CSettings&)> read) {
    m_bindings.push_back(
        {std::move(show), [read = std::move(read)](CSettings& values, CNumberCheckFailure&) {
             read(values);
             return true;
         }});
}

QCheckBox* CSetupPropertyPage::AddCheck(QBoxLayout* layout, std::int32_t CSettings::*member) {
    const CSettingField& field = FieldOf(member);
    auto* box = new QCheckBox(SettingLabel(field));
    box->setObjectName(Name(field));
    layout->addWidget(box);
    // Any value but 0 shows as checked, and reading stores just 0 or 1: a stored 5 comes back as
    // 1.
    Bind([box, member](const CSettings& values) { box->setChecked(values.*member != 0); },
         [box, member](CSettings& values) { values.*member = box->isChecked() ? 1 : 0; });
    return box;
}

QLineEdit* CSetupPropertyPage::AddNumber(QBoxLayout* layout, std::int32_t CSettings::*member) {
    const CSettingField& field = FieldOf(member);
    const int minimum = field.minimum, maximum = field.maximum;
    auto* box = new QLineEdit;
    box->setObjectName(Name(field));
    // Room for the largest number and a little more, not the width of a text box.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    box->setAlignment(Qt::AlignRight);
    auto* label = new QLabel(SettingLabel(field));
    label->setBuddy(box);
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(label);
    row->addStretch(1);
    layout->addLayout(row);
    // Added directly rather than through Bind, because this reader has to be able to refuse. The
    // limits are captured as copies, and the setting is assigned only after the check has passed.
    m_bindings.push_back(
        {[box, member](const CSettings& values) { box->setText(QString::number(values.*member)); },
         [box, member, minimum, maximum](CSettings& values, CNumberCheckFailure& failure) {
             int value = 0;
             const QString message = CheckNumber(box->text(), minimum, maximum, value);
             if (!message.isEmpty()) {
                 failure = {box, message};
                 return false;
             }
             values.*member = value;
             return true;
         }});
    return box;
}

QButtonGroup* CSetupPropertyPage::AddRadios(QBoxLayout* layout, std::int32_t CSettings::*member,
                                            std::initializer_list<const char*> texts,
                                            bool inverted) {
    const CSettingField& field = FieldOf(member);
    // A choice has one button per value.
    Q_ASSERT(field.kind != CSettingKind::Choice ||
             static_cast<std::int32_t>(texts.size()) == field.maximum - field.minimum + 1);
    // The group is no widget and no layout owns it, so the page is made its parent; the buttons
    // become the page's children through the layout.
    auto* group = new QButtonGroup(this);
    int index = 0;
    for (const char* text : texts) {
        auto* button = new QRadioButton(QCoreApplication::translate("CSetupPages", text));
        button->setObjectName(Name(field) + QString::number(index));
        // The id given here is the button's position in `texts`, and both functions below rely on
        // it. The increment must come after the object name has used the same index.
        group->addButton(button, index++);
        layout->addWidget(button);
    }
    // The radio index of a value and back; the inverted group is a flag whose first button
    // means on.
    Bind(
        [group, member, inverted](const CSettings& values) {
            // Inverted, a setting of 1 picks button 0 and a setting of 0 picks button 1. Otherwise
            // the value is the id itself, so 2 picks the third button.
            const int chosen = inverted ? (values.*member ? 0 : 1) : values.*member;
            // Unchecking every button takes a group that is not exclusive for the moment.
            group->setExclusive(false);
            for (QAbstractButton* button : group->buttons())
                button->setChecked(group->id(button) == chosen);
            group->setExclusive(true);
        },
        [group, member, inverted](CSettings& values) {
            const int chosen = group->checkedId();
            values.*member = inverted ? (chosen == 0 ? 1 : 0) : chosen;
        });
    return group;
}

QLineEdit* CSetupPropertyPage::AddText(QBoxLayout* layout, QString CSettings::*member) {
    const CSettingField& field = FieldOf(member);
    auto* box = new QLineEdit;
    box->setObjectName(Name(field));
    // Wide enough for a usual path; a longer one scrolls.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 40);
    layout->addWidget(box, 1);
    // The text is stored exactly as typed, with no trimming and no check, so an empty box gives an
    // empty string.
    Bind([box, member](const CSettings& values) { box->setText(values.*member); },
         [box, member](CSettings& values) { values.*member = box->text(); });
    return box;
}

CSheetIcon::CSheetIcon(const char* iconFile, int size, QWidget* parent)
    : QWidget(parent), m_path(QStringLiteral(":/icons/sheet/") + QString::fromLatin1(iconFile)) {
    // Must run before the first paint, which looks up the picture by its resource path.
    InitSheetIcons();
    setFixedSize(size, size);
}

void CSheetIcon::paintEvent(QPaintEvent*) {
    // Drawn from the vector picture at every paint, so each scale gets its own pixels.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(m_path);
    renderer.render(&painter, QRectF(rect()));
}
