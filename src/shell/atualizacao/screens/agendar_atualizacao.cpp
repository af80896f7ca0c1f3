/*
 * The form collects a date and a time as masked text and hands the checks and the write to free
 * functions, two of which share their names with its methods. Enter in a field and the button
 * "Agendar" go through the same two checks. The date comes first, because the check of the time
 * also needs the date, parsed again from its field. Only a click on "Agendar" writes the schedule.
 */
#include "shell/atualizacao/screens/agendar_atualizacao.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "shell/atualizacao/atualizacao_agendada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmAgendarAtualizacao::TfrmAgendarAtualizacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAgendarAtualizacao"));
    setWindowTitle(QStringLiteral("Agendar atualização de versão"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* texto = new QLabel(QStringLiteral("Favor informar a data e hora que deseja que a versão seja atualizada."), this);
    texto->setWordWrap(true);
    edtDataAgendamento = new QLineEdit(this);
    edtDataAgendamento->setObjectName(QStringLiteral("edtDataAgendamento"));
    // With a mask, text() keeps the separators and drops the blanks, so an untouched field yields
    // "//" and not an empty string.
    edtDataAgendamento->setInputMask(QStringLiteral("99/99/9999"));
    edtDataAgendamento->setMaxLength(10);
    edtHoraAgendamento = new QLineEdit(this);
    edtHoraAgendamento->setObjectName(QStringLiteral("edtHoraAgendamento"));
    edtHoraAgendamento->setInputMask(QStringLiteral("99:99;_"));
    btnAgendar = new QPushButton(QStringLiteral("Agendar"), this);
    btnAgendar->setObjectName(QStringLiteral("btnAgendar"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one; here Enter serves to move between the fields.
    btnAgendar->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Data:"), this), 0, 0);
    campos->addWidget(edtDataAgendamento, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Hora:"), this), 1, 0);
    campos->addWidget(edtHoraAgendamento, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnAgendar);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(campos);
    layout->addLayout(botoes);

    connect(btnAgendar, &QPushButton::clicked, this, &TfrmAgendarAtualizacao::btnAgendarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    edtDataAgendamento->installEventFilter(this);
    edtHoraAgendamento->installEventFilter(this);
}

TfrmAgendarAtualizacao::~TfrmAgendarAtualizacao() = default;

// The result of exec is dropped, so the caller cannot tell a schedule made from a cancelled form.
void TfrmAgendarAtualizacao::Executar(QWidget* parent)
{
    TfrmAgendarAtualizacao form(parent);
    if (QScreen* tela = form.screen())
        form.move(tela->availableGeometry().center() - form.rect().center());
    form.exec();
}

bool TfrmAgendarAtualizacao::FValidaDataAgendamento()
{
    QString texto = edtDataAgendamento->text();
    const bool ok = ::FValidaDataAgendamento(texto, edtDataAgendamento);
    // The free function works on a copy and may change it. The new text goes back even when the
    // check fails, and only when it differs, since setText moves the cursor.
    if (texto != edtDataAgendamento->text())
        edtDataAgendamento->setText(texto);
    return ok;
}

bool TfrmAgendarAtualizacao::FValidaHoraAgendamento()
{
    // Text that is no real date, such as "31/02/2025", gives an invalid QDate, which is passed on
    // as it is.
    const QDate data = QDate::fromString(edtDataAgendamento->text(), QStringLiteral("dd/MM/yyyy"));
    return ::FValidaHoraAgendamento(edtHoraAgendamento->text(), data, edtHoraAgendamento);
}

void TfrmAgendarAtualizacao::btnAgendarClick()
{
    // The short-circuit matters: the time is checked only against a date that has passed, as
    // rewritten by its own check.
    if (!FValidaDataAgendamento() || !FValidaHoraAgendamento())
        return;
    try {
        const QDate data = QDate::fromString(edtDataAgendamento->text(), QStringLiteral("dd/MM/yyyy"));
        if (FGravaAgendamento(data, edtHoraAgendamento->text(), ValoresLogin().UsuarioLogado))
            TMessageUtil::MostrarInformacao(QStringLiteral("Agendamento realizado com sucesso.\rNão desligue o servidor!\r\r"
                                                           "Caso o sistema esteja em execução na data e hora agendadas, "
                                                           "o mesmo será fechado."));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // An exception leaves the form open with the typed values, so the user can try again or
        // cancel.
        return;
    }
    accept();
}

// Enter acts like Tab, but only out of a field whose content passes. Returning true in both cases
// keeps the key from the dialog's own handling of Enter. Tab and the mouse leave a field
// unchecked, which is why btnAgendarClick repeats both checks.
bool TfrmAgendarAtualizacao::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(Evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (Objeto == edtDataAgendamento && !FValidaDataAgendamento())
                return true;
            if (Objeto == edtHoraAgendamento && !FValidaHoraAgendamento())
                return true;
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
