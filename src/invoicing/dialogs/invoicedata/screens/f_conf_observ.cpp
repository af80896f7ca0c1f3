/*
 * Edits two default texts in a modal dialog that lives for one Executar call. The constructor
 * builds the fields and fills them through TConfObservBO, and OK sends both texts back through the
 * same class. The dialog closes as accepted once that write raises nothing; Cancel leaves without
 * writing.
 */
#include "invoicing/dialogs/invoicedata/screens/f_conf_observ.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/invoicedata/conf_observ_bo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TFConfObserv::TFConfObserv(QWidget* Dono) : QDialog(Dono)
{
    setObjectName(QStringLiteral("FConfObserv"));
    setWindowTitle(QStringLiteral("Configurar campos de observação da NF."));
    setFixedSize(520, 330);
    // Builds one titled group with its text field. The group is a child of the dialog and the
    // field a child of the group, so Qt frees both with the dialog.
    auto memo = [this](const QString& Titulo, const QString& Nome, int Y) {
        auto* grupo = new QGroupBox(Titulo, this);
        grupo->setGeometry(10, Y, 500, 125);
        auto* m = new QPlainTextEdit(grupo);
        m->setObjectName(Nome);
        m->setGeometry(8, 20, 484, 97);
        // Tab would otherwise be typed into the text; here it moves the focus, as the label below
        // the fields tells the user.
        m->setTabChangesFocus(true);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        return m;
    };
    Observacao = memo(QStringLiteral("Observação"), QStringLiteral("Observacao"), 8);
    DadosAdic = memo(QStringLiteral("Dados Adicionais"), QStringLiteral("DadosAdic"), 138);
    (new QLabel(QStringLiteral("P/ sair dos campos de Obs. tecle <TAB>."), this))->setGeometry(10, 270, 300, 18);
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setGeometry(170, 295, 80, 25);
    btCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setGeometry(270, 295, 80, 25);
    // Buttons in a QDialog are auto-default, so Enter could press one; this turns that off.
    btOk->setAutoDefault(false);
    btCancel->setAutoDefault(false);
    connect(btOk, &QPushButton::clicked, this, &TFConfObserv::confirma);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    // An exception while reading leaves the constructor, so Executar shows no dialog.
    const auto textos = TConfObservBO(TConexao::get()->GetConexao()).Le();
    Observacao->setPlainText(textos.first);
    DadosAdic->setPlainText(textos.second);
}

void TFConfObserv::Executar()
{
    TFConfObserv dialogo;
    dialogoModal::executar(dialogo);
}

void TFConfObserv::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFConfObserv::confirma()
{
    // A failure keeps the dialog open with the texts typed.
    try {
        TConfObservBO(TConexao::get()->GetConexao()).Grava(Observacao->toPlainText(), DadosAdic->toPlainText());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    accept();
}
