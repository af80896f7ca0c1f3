/*
 * Asks for a service order number in a small modal dialog and then fetches that order through
 * TBuscaOsPortoSeguroBO. FBuscarOS runs the dialog itself, so a caller only builds the object and
 * calls it. The dialog closes as accepted once BtOkClick has found a number typed in, and the
 * search starts after that, with the dialog already closed.
 */
#include "invoicing/dialogs/imports/screens/f_informa_num_os_nfe.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/imports/busca_os_porto_seguro_bo.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TFInformaNumOsNFe::TFInformaNumOsNFe(TSQLConnection* Conexao, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), conexao_(Conexao)
{
    setObjectName(QStringLiteral("FInformaNumOsNFe"));
    setWindowTitle(QStringLiteral("Importar OS"));
    setFixedSize(260, 100);
    Label1 = new QLabel(QStringLiteral("Nº da saída:"), this);
    Label1->setGeometry(10, 14, 90, 18);
    EdtNumOs = new QLineEdit(this);
    EdtNumOs->setObjectName(QStringLiteral("EdtNumOs"));
    EdtNumOs->setGeometry(100, 12, 150, 22);
    EdtNumOs->setMaxLength(10);
    // The pattern also matches an empty text, so the validator keeps letters out but can't demand
    // a number; BtOkClick makes that check.
    EdtNumOs->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtNumOs));
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setGeometry(80, 60, 80, 25);
    // An autoDefault button would be clicked by Enter when it has the focus; switched off, Enter
    // is left to the key handling of TDialogoTeclas.
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setGeometry(170, 60, 80, 25);
    BtCancelar->setAutoDefault(false);
    connect(BtOk, &QPushButton::clicked, this, [this] { guardaDialogo([this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFInformaNumOsNFe::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFInformaNumOsNFe::keyPressEvent(QKeyEvent* Evento)
{
    // Both keys click the buttons instead of calling accept or reject, so F4 passes through the
    // same guard and empty check as the mouse.
    switch (Evento->key()) {
    case Qt::Key_Escape:
        BtCancelar->click();
        return;
    case Qt::Key_F4:
        BtOk->click();
        return;
    default:
        TDialogoTeclas::keyPressEvent(Evento);
    }
}

void TFInformaNumOsNFe::BtOkClick()
{
    if (EdtNumOs->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe o número da ordem de serviço."), EdtNumOs);
        return;
    }
    accept();
}

std::optional<PortoCAPS::buscarDAV> TFInformaNumOsNFe::FBuscarOS()
{
    if (dialogoModal::executar(*this) != QDialog::Accepted)
        return std::nullopt;
    TResultadoBuscaOs r;
    {
        // The destructor restores the cursor even when the search throws, and the block ends
        // before the messages below so that they don't appear under a wait cursor.
        struct CursorEspera {
            CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
            ~CursorEspera() { QApplication::restoreOverrideCursor(); }
        } espera;
        r = TBuscaOsPortoSeguroBO(conexao_).FBuscarOS(EdtNumOs->text());
    }
    // The message doesn't decide the result: r.Dados is returned as the search left it, whether an
    // error, a warning or nothing was shown.
    if (r.Mensagem && !r.Mensagem->Texto.isEmpty()) {
        if (r.Mensagem->Erro)
            TMessageUtil::MostrarErro(r.Mensagem->Texto);
        else
            TMessageUtil::MostrarAlerta(r.Mensagem->Texto);
    }
    return r.Dados;
}
