/*
 * Decides whether a refused operation is released, by the typed password or by a remote approval.
 * Both buttons arm liberadoRemoto_ and go through ChecaLibRemota, which uses that mark up; the OK
 * button then falls back to the password. A grant ends in liberar, which keeps the dialog's own
 * result and the flag of the asking screen in step.
 */
#include "sales/release/liberacao_senha.h"

#include "core/funcoes/message_util.h"
#include "core/seguranca/hash_senha.h"
#include "invoicing/issuing/money/liberacao_pedido.h"
#include "model/pedidos/liberacao/requisicao_liberacao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

using namespace Qt::Literals::StringLiterals;

TLiberacaoSenha::TLiberacaoSenha(const QString& CodSenha, ILiberacaoPedido* Liberacao)
    : codSenha_(CodSenha), liberacao_(Liberacao)
{
    // Lowered first, so that a release granted earlier doesn't count for this dialog.
    if (liberacao_)
        liberacao_->DefinirSenhaLiberada(false);
}

bool TLiberacaoSenha::senhaConfere(const QString& Digitada) const
{
    // An empty release password is matched by an empty entry.
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const QString senha = paracad ? paracad->GetSenhalib() : QString();
    return senha::iguaisTempoConstante(Digitada.toUtf8(), senha.toUtf8());
}

void TLiberacaoSenha::liberar()
{
    liberado_ = true;
    if (liberacao_)
        liberacao_->DefinirSenhaLiberada(true);
}

bool TLiberacaoSenha::BtOkClick(const QString& Digitada)
{
    liberadoRemoto_ = true;
    if (ChecaLibRemota(Digitada))
        return true;
    // Also reached with the right password, because ChecaLibRemota answers false for it and leaves
    // the grant to this test.
    if (!senhaConfere(Digitada)) {
        TMessageUtil::MostrarInformacao(u"Senha inválida."_s);
        return false;
    }
    liberar();
    return true;
}

bool TLiberacaoSenha::BtLiberacaoClick(const QString& Digitada)
{
    liberadoRemoto_ = true;
    PValidaSenha();
    return ChecaLibRemota(Digitada);
}

void TLiberacaoSenha::PValidaSenha()
{
    // A second request only brings this message; BtLiberacaoClick still looks for the approval
    // afterwards.
    if (solicitouLiberacao_ == u"S"_s) {
        TMessageUtil::MostrarInformacao(u"Já foi solicitado uma senha de liberação"_s);
        return;
    }
    // Without a screen that keeps requests, none is written.
    if (!liberacao_)
        return;
    const int numero = liberacao_->GravaRequisicaoLiberacao(codSenha_);
    // Set only after the write has returned, so a write that raises leaves the clerk free to ask
    // again.
    solicitouLiberacao_ = u"S"_s;
    lbSenha_ = u"Código de liberação : "_s + requisicaoLiberacao::Numero(numero) + u"\rInforme ao gerente"_s;
}

bool TLiberacaoSenha::ChecaLibRemota(const QString& Digitada)
{
    if (!liberadoRemoto_)
        return false;
    liberadoRemoto_ = false;
    // The password typed decides on its own.
    if (senhaConfere(Digitada) || !liberacao_ || !liberacao_->LiberacaoRemotaAprovada())
        return false;
    // Other reasons, such as "05", are released without a message.
    if (codSenha_ == u"01"_s)
        TMessageUtil::MostrarInformacao(u"Desconto liberado."_s);
    else if (codSenha_ == u"06"_s || codSenha_ == u"11"_s)
        TMessageUtil::MostrarInformacao(u"Operação liberada."_s);
    liberadoRemoto_ = true;
    liberar();
    return true;
}
