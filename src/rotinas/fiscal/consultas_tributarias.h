#pragma once

#include <QString>

class TCustomConnection;
class TSQLConnection;

// The municipal service data of a product.
struct TListaServicosNfe {
    QString CodMunicipio;
    QString CodigoAtividade;
    QString DescricaoAtividade;
    QString CodigoListaServico;
    QString DescricaoListaServico;
    double AliquotaISS = 0;
    bool Isento = false;
};

// PIS and COFINS of one item.
struct TDadosPisCofins {
    double AliqPis = 0;
    QString CstPis;
    bool PisST = false;
    double AliqCofins = 0;
    QString CstCofins;
    bool CofinsST = false;
};

// Small lookups of tax data that the billing screens make while they build
// a document item. Each runs its own query on the connection given and
// keeps nothing; database errors reach the caller.
namespace consultasTributarias {

// The ISS rate of the product's service in the branch's municipality; -1
// when there is none.
double FAliquotaISSProduto(TCustomConnection* Conexao, const QString& CodProd, const QString& CodEmpresa);
// The service data of the product in the city given, or in the branch's
// when CodCidade is empty; every field empty when none.
void PRetornaDadosISS(TCustomConnection* Conexao, const QString& CodProd, const QString& CodEmpresa,
                      const QString& CodCidade, TListaServicosNfe& Dados);
// The service of that list item, activity and municipality; Dados is left
// as it was when there is none (Isento always is).
void PRetornaServicoNFSe(const QString& CodListaServico, const QString& CodAtividade, const QString& CodMunicipio,
                         TCustomConnection* Conexao, TListaServicosNfe& Dados);
// The state's internal ICMS rate; 18 when the state has none.
double FAliquotaICMSEstado(const QString& Estado, TCustomConnection* Conexao);
// PIS and COFINS of the product on an output (Entrada false) or input
// document. PercPis and PercCofins are the operation type's fallback rates;
// Regime "1" is a branch under the simplified regime; NaoGeraPisCofins "1"
// an operation type without PIS/COFINS.
void PRetornaPisCofins(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                       const QString& Regime, const QString& NaoGeraPisCofins, double PercPis, double PercCofins,
                       bool Entrada, TDadosPisCofins& Dados);
void PRetornaPisCofinsSaida(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                            const QString& Regime, const QString& NaoGeraPisCofins, double PercPis,
                            double PercCofins, TDadosPisCofins& Dados);
// Whether PIS/COFINS is withheld on the sale.
bool FRetemPisCofins(const QString& TpOperacao, const QString& RetemPisCofins, const QString& OptanteSimples,
                     const QString& CodSegmento, const QString& RetemProduto, TCustomConnection* Conexao);
bool FSegmentoRetemPisCofins(const QString& CodSegmento, TCustomConnection* Conexao);
void FTipoProduto(const QString& CodProd, TCustomConnection* Conexao, QString& Tipo);
void PRetornaEstadoFilial(TCustomConnection* Conexao, const QString& CodEmpresa, QString& Estado);
// The product's CFOP inside its state, or outside it when the two states
// differ.
void PRetornaCFOPProduto(const QString& CodProd, const QString& UFOrigem, const QString& UFDestino,
                         TCustomConnection* Conexao, QString& CFOP);
// Warns when an IPI CST disagrees with the direction of the CFOP; changes
// nothing. A CFOP or CST that is not a number raises the conversion error.
void PAvisaCSTIPICFOP(const QString& CFOP, const QString& CSTIPI);
bool FCSTComSubstituicao(const QString& CSOSN, const QString& CST, bool Simples);

}  // namespace consultasTributarias
