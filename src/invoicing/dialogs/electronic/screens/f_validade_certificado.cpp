/*
 * Warns modally that the branch's digital certificate is expiring or has expired. VerificaValidade
 * asks the business object whether a warning is due and only then builds the dialog from its
 * answer. From there the user either ticks the box and presses OK, which records the
 * acknowledgement, or binds another certificate, after which the check runs again and the dialog
 * refreshes or closes. Closing it any other way records nothing.
 */
#include "invoicing/dialogs/electronic/screens/f_validade_certificado.h"

#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/electronic/screens/frame_univ_treinamento.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmValidadeCertificado::TFrmValidadeCertificado(const TValidadeCertificadoBO::TAviso& Aviso, TAssociar Associar,
                                                 QWidget* Dono)
    // Esc closes without acknowledging: the warning comes back next time.
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono),
      bo_(std::make_unique<TValidadeCertificadoBO>(TConexao::get()->GetConexao())),
      associar_(std::move(Associar))
{
    setObjectName(QStringLiteral("FrmValidadeCertificado"));
    auto* layout = new QVBoxLayout(this);
    lblDescricao = new QLabel(this);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    lblDescricao->setWordWrap(true);
    chkConfirma = new QCheckBox(QStringLiteral("Estou ciente da necessidade da renovação do certificado digital."), this);
    chkConfirma->setObjectName(QStringLiteral("chkConfirma"));
    BtOk = new QPushButton(QStringLiteral("&OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    // OK starts disabled and follows the checkbox both ways: clearing the tick disables it again.
    BtOk->setEnabled(false);
    btnAssociarNovoCertificado = new QPushButton(QStringLiteral("&Associar um novo certificado"), this);
    btnAssociarNovoCertificado->setObjectName(QStringLiteral("btnAssociarNovoCertificado"));
    // QDialog makes its push buttons auto-default, so without this Enter could press one of them
    // from another field.
    for (QPushButton* b : {BtOk, btnAssociarNovoCertificado})
        b->setAutoDefault(false);
    FrameUnivTreinamento = new TFrameUnivTreinamento(this);
    FrameUnivTreinamento->Configura(QStringLiteral("VALIDADECERTIFICADO"),
                                    QStringLiteral("Como associar o certificado."));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(FrameUnivTreinamento);
    botoes->addWidget(btnAssociarNovoCertificado);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    layout->addWidget(lblDescricao, 1);
    layout->addWidget(chkConfirma);
    layout->addLayout(botoes);
    resize(480, 200);
    connect(chkConfirma, &QCheckBox::toggled, BtOk, &QPushButton::setEnabled);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        guardaDialogo([this] {
            // Recorded first: if Confirma throws, accept() is not reached and the dialog does not
            // close as acknowledged.
            bo_->Confirma();
            accept();
        });
    });
    connect(btnAssociarNovoCertificado, &QPushButton::clicked, this, [this] { guardaDialogo([this] { associa(); }); });
    // Comes last because it writes to lblDescricao, which has to exist by then.
    mostraAviso(Aviso);
}

TFrmValidadeCertificado::~TFrmValidadeCertificado() = default;

void TFrmValidadeCertificado::VerificaValidade(TAssociar Associar)
{
    const auto aviso = TValidadeCertificadoBO(TConexao::get()->GetConexao()).PrecisaAvisar();
    if (!aviso)
        return;
    TFrmValidadeCertificado dialogo(*aviso, std::move(Associar));
    dialogoModal::executar(dialogo);
}

void TFrmValidadeCertificado::mostraAviso(const TValidadeCertificadoBO::TAviso& Aviso)
{
    setWindowTitle(QStringLiteral("Certificado Digital válido até: ") + Aviso.Validade);
    lblDescricao->setText(Aviso.Descricao);
}

// Runs the callback, if one was given, then repeats the check with the same rules as at opening. A
// warning still due replaces title and text in place; otherwise the dialog closes through
// reject(), with no acknowledgement stored.
void TFrmValidadeCertificado::associa()
{
    if (associar_)
        associar_();
    // The new binding may have lifted the warning.
    if (const auto aviso = bo_->PrecisaAvisar()) {
        mostraAviso(*aviso);
        btnAssociarNovoCertificado->setFocus();
    } else {
        reject();
    }
}

void TFrmValidadeCertificado::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}
