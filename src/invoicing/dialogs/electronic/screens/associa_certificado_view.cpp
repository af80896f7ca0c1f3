/*
 * Builds the dialog that warns that the branch has no digital certificate and lets the user bind
 * one. The binding itself is done by TAmarraCertificadoBO; the dialog passes it the A3 choice and
 * closes as accepted only when it reports success. The help button looks up an address in the
 * database and opens it, dealing with its own failures.
 */
#include "invoicing/dialogs/electronic/screens/associa_certificado_view.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/electronic/amarra_certificado_bo.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TfrmAmarraCertificadoView::TfrmAmarraCertificadoView(QWidget* Dono)
    : QDialog(Dono), bo_(std::make_unique<TAmarraCertificadoBO>(TConexao::get()->GetConexao()))
{
    setObjectName(u"frmAmarraCertificadoView"_s);
    setWindowTitle(u"Associar Certificado"_s);
    auto* layout = new QVBoxLayout(this);
    lblAmarraCertificado = new QLabel(
        u"Atenção: O certificado digital não se encontra associado a esta filial.\r\nPara que a emissão da NFe possa "
        "ser realizada, é necessário clicar no botão \r\n\"Associar certificado\".  \r\n\r\nCaso existam dúvidas sobre "
        "como realizar a associação do certificado, utilize \r\no botão de Ajuda para ter acesso a um artigo que "
        "demonstra o passo a passo \r\ndo procedimento."_s,
        this);
    lblAmarraCertificado->setObjectName(u"lblAmarraCertificado"_s);
    lblAmarraCertificado->setAlignment(Qt::AlignCenter);
    chkA3 = new QCheckBox(u"Certificado Modelo A3"_s, this);
    chkA3->setObjectName(u"chkA3"_s);
    btnAmarraCertificado = new QPushButton(u"&Associar Certificado"_s, this);
    btnAmarraCertificado->setObjectName(u"btnAmarraCertificado"_s);
    btnAjuda = new QPushButton(u"A&juda"_s, this);
    btnAjuda->setObjectName(u"btnAjuda"_s);
    btnSair = new QPushButton(u"&Cancelar"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them.
    for (QPushButton* b : {btnAmarraCertificado, btnAjuda, btnSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(chkA3);
    botoes->addStretch();
    botoes->addWidget(btnAjuda);
    botoes->addWidget(btnAmarraCertificado);
    botoes->addWidget(btnSair);
    layout->addWidget(lblAmarraCertificado, 1);
    // botoes was created without a parent; adding it here gives it to the main layout, which then
    // owns it.
    layout->addLayout(botoes);
    connect(btnAmarraCertificado, &QPushButton::clicked, this, [this] { guardaDialogo([this] { amarraCertificado(); }); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAjuda, &QPushButton::clicked, this, [this] { ajuda(); });
}

// Defined here because the header only forward-declares TAmarraCertificadoBO, and unique_ptr needs
// the complete type to delete it.
TfrmAmarraCertificadoView::~TfrmAmarraCertificadoView() = default;

void TfrmAmarraCertificadoView::Executar()
{
    // Lives on the stack without a parent and is destroyed on return; whether it was accepted or
    // cancelled is not passed on.
    TfrmAmarraCertificadoView dialogo;
    dialogoModal::executar(dialogo);
}

void TfrmAmarraCertificadoView::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TfrmAmarraCertificadoView::amarraCertificado()
{
    // The signer has the screen while it runs.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Override cursors are stacked, so each one set needs one restore. The destructor does it on
    // every way out, also when AssociaCertificado throws.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    // On false the dialog stays open with the focus back on the button, ready for another attempt.
    const bool gravado = bo_->AssociaCertificado(chkA3->isChecked());
    btnAmarraCertificado->setFocus();
    if (gravado)
        accept();
}

void TfrmAmarraCertificadoView::ajuda()
{
    try {
        QString url;
        PRetornaVideoTreinamento(TConexao::get()->GetConexao(), u"UASSOCIACERTIFICADO"_s, url);
        // A blank address fails before openUrl is tried. Both failures are thrown to reach the one
        // message below: a blank address says it is not registered, while one that could not be
        // opened is shown itself. A failed lookup ends there too.
        if (url.trimmed().isEmpty() || !QDesktopServices::openUrl(QUrl(url.trimmed())))
            throw Exception(url.trimmed().isEmpty() ? u"Endereço não cadastrado."_s : url);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(u"Falha ao abrir a URL da explicação do relatório.\r"_s + MensagemDe(e));
    }
}
