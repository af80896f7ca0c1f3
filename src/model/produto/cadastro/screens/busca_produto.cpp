/*
 * Runs a small modal dialog that asks for one product code and hands it back through a reference.
 * Executa prepares the embedded product frame, keeps the search mode for the Ok handler and blocks
 * until a button handler ends the dialog. Ok accepts only a code that gets through its checks,
 * while cancelling rejects and leaves the caller's string empty.
 */
#include "model/produto/cadastro/screens/busca_produto.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/cadastro/screens/fre_produto.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

TFBuscaProduto::TFBuscaProduto(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FBuscaProduto"));
    setWindowTitle(QStringLiteral("Buscar Dados do Produto Indicado"));
    // Closing must not destroy the window, because Executa still reads the frame after the modal
    // loop ends.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(535, 62);
    FrameProduto = new TFreProduto(this);
    FrameProduto->setObjectName(QStringLiteral("FrameProduto"));
    FrameProduto->edCodProd->setMaxLength(6);
    FrameProduto->setFocusProxy(FrameProduto->edCodProd);
    BtOk = BotaoTela(this, "BtOk", QStringLiteral("&Ok"));
    BtCancelar = BotaoTela(this, "BtCancelar", QStringLiteral("&Cancelar"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FrameProduto);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, &TFBuscaProduto::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFBuscaProduto::BtCancelarClick);
}

void TFBuscaProduto::Executa(TCustomConnection* Conexao, bool SemEmpresa, QString& Codprod)
{
    // Cleared before the dialog runs, so a code left over from an earlier call cannot pass for a
    // choice.
    Codprod.clear();
    FrameProduto->Configura(Conexao, BtCancelar, false, &UltimaTecla, SemEmpresa);
    semEmpresa_ = SemEmpresa;
    if (dialogoModal::executar(*this) == QDialog::Accepted)
        Codprod = FrameProduto->edCodProd->text();
}

void TFBuscaProduto::BtOkClick()
{
    // Code and description already shown by a search over every branch.
    if (!FrameProduto->edCodProd->text().trimmed().isEmpty() &&
        !FrameProduto->edMostraProd->text().trimmed().isEmpty() && semEmpresa_) {
        accept();
        return;
    }
    if (!FrameProduto->Valida(false))
        return;
    // Passing Valida does not prove that a code was typed, so an empty field still ends in the
    // alert and the dialog stays open.
    if (!FrameProduto->edCodProd->text().isEmpty()) {
        accept();
        return;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Código do produto não informado."), FrameProduto->edCodProd);
}

void TFBuscaProduto::BtCancelarClick()
{
    reject();
}
