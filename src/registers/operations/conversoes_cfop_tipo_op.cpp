#include "registers/operations/conversoes_cfop_tipo_op.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/texto/preenchimento.h"
#include "registers/operations/conversao_cfop_entrada_controller.h"

namespace operacoes {

namespace {

const QString kTabelaConversoesCfop = QStringLiteral("CFOP_TIPOOPER_TIPOPRODUTO");

QString posicaoCfopConversao(const QString& Campo, int Inicio)
{
    return Campo.mid(Inicio, 4).leftJustified(4, QLatin1Char(' '));
}

}  // namespace

const QString TConversoesCfopTipoOp::kMensagemCfopsForaDaLista =
    QStringLiteral("Foram utilizados CFOP´s na rotina (Conv. CFOP tipo produto) que não constam na lista de CFOP´s "
                   "deste tipo de operação. \rPor favor realize o ajuste.");

QStringList ListaCfopsTipoOperacao(const QString& Cfop1, const QString& Cfop2)
{
    return {posicaoCfopConversao(Cfop1, 0), posicaoCfopConversao(Cfop1, 5), posicaoCfopConversao(Cfop2, 0), posicaoCfopConversao(Cfop2, 5)};
}

bool CfopPermitidoConversao(const QStringList& ListaCfop, const QString& Valor)
{
    if (ListaCfop.isEmpty() || Valor.trimmed().isEmpty())
        return true;
    return ListaCfop.contains(Valor);
}

void AplicarConversoesNasLinhas(QList<TLinhaConversaoCfop>& Linhas, const TColCFOPTpOperacaoTpProduto* Conversoes)
{
    if (!Conversoes)
        return;
    for (const TCFOPTpOperacaoTpProduto* item : Conversoes->Itens())
        for (TLinhaConversaoCfop& linha : Linhas)
            if (linha.CodTipoProduto == item->GetCodTipoProduto()) {
                linha.Cfop = item->GetCfop();
                linha.CfopSt = item->GetCFOP_ST();
            }
}

std::unique_ptr<TColCFOPTpOperacaoTpProduto> ConversoesDasLinhas(const QString& CodOper,
                                                                 const QList<TLinhaConversaoCfop>& Linhas)
{
    if (Linhas.isEmpty())
        return nullptr;
    auto lista = std::make_unique<TColCFOPTpOperacaoTpProduto>();
    for (const TLinhaConversaoCfop& linha : Linhas) {
        auto* item = new TCFOPTpOperacaoTpProduto;
        item->SetCodOper(CodOper);
        item->SetCodTipoProduto(linha.CodTipoProduto);
        item->SetCfop(linha.Cfop);
        item->SetCFOP_ST(linha.CfopSt);
        lista->Add(item);
    }
    return lista;
}

TSQLConnection* TConversoesCfopTipoOp::conexao()
{
    return conexao_ ? conexao_ : TConexao::getInstancia()->GetConexao();
}

void TConversoesCfopTipoOp::PCarregaConversoesCfop(const QString& CodOper)
{
    if (sondasFiscais::FExisteTabela(conexao(), kTabelaConversoesCfop))
        conversoes_ = TConversaoCFOPEntradaController::get()->RetornarConversoes(CodOper, conexao());
}

bool TConversoesCfopTipoOp::FValidaConversoesCfop(const QString& Modo, const QString& Tipo, const QString& Cfop1,
                                                  const QString& Cfop2) const
{
    if (Modo == QLatin1String("E") || Tipo != kTipoEntradaMercadorias || !conversoes_)
        return true;
    const QString texto = Cfop1 + QLatin1Char('/') + Cfop2;
    for (const TCFOPTpOperacaoTpProduto* item : conversoes_->Itens()) {
        const QString cfop = item->GetCfop().trimmed();
        if (!cfop.isEmpty() && !texto.contains(cfop))
            return false;
    }
    return true;
}

bool TConversoesCfopTipoOp::FGravaConversoesCfop(bool Excluir, const QString& Tipo, const QString& CodOper)
{
    if (Tipo != kTipoEntradaMercadorias || !conversoes_)
        return false;
    if (Excluir)
        return TConversaoCFOPEntradaController::get()->ExcluirConversoes(CodOper, conexao());
    PAtribuiCodOperConversoes(CodOper);
    return TConversaoCFOPEntradaController::get()->GravarConversoes(*conversoes_, conexao());
}

void TConversoesCfopTipoOp::PAtribuiCodOperConversoes(const QString& CodOper)
{
    if (!conversoes_)
        return;
    const QString codigo = FStrZero(CodOper, 3);
    for (TCFOPTpOperacaoTpProduto* item : conversoes_->Itens())
        item->SetCodOper(codigo);
}

}  // namespace operacoes
