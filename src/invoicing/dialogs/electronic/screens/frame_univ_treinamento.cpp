/*
 * Shows a small "?" button that opens a training video on the desktop. The owning form calls
 * Configura first, since the name stored there is the key the click uses to look up the address;
 * without it the lookup runs with an empty name.
 */
#include "invoicing/dialogs/electronic/screens/frame_univ_treinamento.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/interface/servicos_desktop.h"

#include <QHBoxLayout>
#include <QPushButton>

TFrameUnivTreinamento::TFrameUnivTreinamento(QWidget* Dono) : QFrame(Dono)
{
    setObjectName(QStringLiteral("FrameUnivTreinamento"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    btnUnivTreinamento = new QPushButton(QStringLiteral("?"), this);
    btnUnivTreinamento->setObjectName(QStringLiteral("btnUnivTreinamento"));
    btnUnivTreinamento->setAutoDefault(false);
    btnUnivTreinamento->setFixedWidth(28);
    layout->addWidget(btnUnivTreinamento);
    connect(btnUnivTreinamento, &QPushButton::clicked, this, [this] { btnUnivTreinamentoClick(); });
}

TFrameUnivTreinamento::~TFrameUnivTreinamento() = default;

void TFrameUnivTreinamento::Configura(const QString& NomeForm, const QString& Dica)
{
    nomeForm_ = NomeForm;
    btnUnivTreinamento->setToolTip(Dica);
}

void TFrameUnivTreinamento::btnUnivTreinamentoClick()
{
    // The address comes back through url, and a blank one counts as not registered. Both failures
    // are thrown inside the try so that they reach the user in the same alert as a failed lookup;
    // when opening fails, the alert carries the address itself.
    try {
        QString url;
        PRetornaVideoTreinamento(TConexao::get()->GetConexao(), nomeForm_, url);
        if (url.trimmed().isEmpty())
            throw Exception(QStringLiteral("Endereço não cadastrado."));
        if (!servicosDesktop::abrirUrl(url.trimmed()))
            throw Exception(url.trimmed());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao abrir a URL da explicação do relatório.\r") +
                                    MensagemDe(e));
    }
}
