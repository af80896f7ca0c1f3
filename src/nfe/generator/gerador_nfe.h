#pragma once

#include "nfe/generator/geracao_nfe.h"

#include <QDate>
#include <QString>

class TClassGerarXmlNfe;
class TSQLConnection;
class TSQLQuery;

// The generator of one NF-e document: built for one stored invoice
// (connection, header query, branch, number, series, emission type), it
// owns that document's generation state and writes its groups in the
// layout's order. The group builders live in one file per group of the
// document (grupos_cabecalho_nfe.cpp, itens_nfe.cpp, icms_item_nfe.cpp,
// impostos_item_nfe.cpp, totais_nfe.cpp, transporte_nfe.cpp, ...); the
// stateless formats, the element writer and the access key stay with
// TClassGerarXmlNfe. One object per document; it is not reused.
class TGeradorNFe {
public:
    // Reads the settings of the document (its own parameters facade, the NF-e
    // settings of the invoice's and of the logged branch, the logged branch).
    TGeradorNFe(TSQLConnection* Conexao, TSQLQuery& Cabecalho, const QString& CodEmpresa, const QString& NumNF,
                const QString& Serie, const QString& TpEmis);
    TGeradorNFe(const TGeradorNFe&) = delete;
    TGeradorNFe& operator=(const TGeradorNFe&) = delete;

    // Builds the unsigned NF-e and saves it as XML_NFE<NumNF>.XML in
    // PastaXml (TClassGerarXmlNfe::FMontaXMLNFe's run): the header row is
    // loaded into the header query, Chave gets the access key. Resultado
    // gets the items' reason when the document cannot be made (nothing is
    // saved then); any other failure is raised.
    void Montar(const QString& PastaXml, bool Faturamento, QString& Chave, QString& Resultado);

    // The state of the document being built.
    TGeracaoNFe& Estado() { return g_; }

    // The identification group, appended to infNFe.
    void PGerarTagIde(const QString& CMunFG);
    // The parties and the commercial frame, each appended to infNFe when
    // written.
    void PGerarTagEmit(const QString& CMunFG);
    void PGerarTagDest(const QString& CodCliente, bool FilialDestinataria, bool NaoContribuinte);
    void PGerarTagEntrega();
    void PGerarTagAutXML();
    void PGerarTagExporta();
    void PGerarTagCompra();
    void PGerarTagInfRespTec();
    // The items query of the document, in the branch's item order.
    void PAbrirItens(TSQLQuery& Itens);
    // One det per item of the ordinary document, with its product data,
    // its tax groups and its additional text; keeps the running totals the
    // totals group writes. Erro gets the reason the document cannot be
    // made, empty on success. CidadeFilial is the logged branch's city, the
    // last resort for a service item's city.
    void PGravarDetalhamentoProduto(TSQLQuery& Itens, const QString& CidadeFilial, QString& Erro);
    // The det of a document without goods: 1 the ICMS-ST apportionment rows,
    // 2 an ICMS-ST adjustment of type 7, 3 an ICMS credit, 4 the other
    // adjustments and complements, from the header's totals.
    void PGravarDetalheAjuste(TSQLQuery& Itens, int Forma, QString& Erro);
    // 1 manufacturer's reference, 2 grade bar code, 3 unit bar code, 0 the reference.
    int FTipoReferenciaProduto();
    // Whether item values are truncated (the invoice's coupons or order say so).
    bool FTruncarValorItem();
    // The item of the imported order whose sequence is the item's id.
    QString FIdItemImportado(const QString& CodEmpresa, const QString& IdItem);
    // The municipality code of the order's NFS-e city; empty when none.
    QString FCidadeServicoPedido();
    void PGerarTagDetExport(xmlNodePtr Prod, const QString& CodProd);
    // CRT for the tax decisions: "1" or "2" for a Simples Nacional branch
    // (by the NF-e settings of the logged branch), "3" for any other.
    QString FRetornaCRT();
    // The import data of an import entry into the state (none otherwise).
    void FCarregaInfoImportacao();
    // The import declaration of the item and its import tax.
    void PGerarGrupoDI(xmlNodePtr Prod, bool Complemento, const QString& CodProd);
    void PGerarGrupoII(xmlNodePtr Imposto, const QString& CodProd);
    // The taxable unit of a monophase fuel; false when the code is none.
    bool FUnidadeTributavelAnp(const QString& CodigoAnp, QString& Unidade);
    // The fuel group of an item with an ANP code.
    void PGerarGrupoComb(const TItemNFe& Item, xmlNodePtr Prod);
    // The branch's PIS and COFINS percentages (those of entries when tpNF is
    // not "1"); an error text when they cannot be read, else empty.
    QString FPercentuaisPisCofins(const QString& CodEmpresa, const QString& TpNF, double& PercPis, double& PercCofins);
    // The pump readings of a fuel item (nothing when no reading matches;
    // a database failure only warns).
    void PGerarGrupoEncerrante(xmlNodePtr Comb, const TItemNFe& Item);
    // The ANP code is a monophase fuel whose origin goes in the document.
    bool FAnpMonofasico(const QString& CodigoAnp);
    // The product group sold by pump nozzle at the logged branch; empty when none.
    QString FGrupoCombustivel();
    // The new vehicle's group; the text for the item's additional information.
    QString PGerarGrupoVeicProd(xmlNodePtr Prod, const TItemNFe& Item);
    // The item's batches (rastro, or med per batch before the 1.5 note) and
    // its medicine group.
    void PGerarGruposRastreabilidade(const TItemNFe& Item, xmlNodePtr Prod);
    // The item's batches as text for its additional information.
    QString FTextoLotesItem(const QString& CodProd);
    // Reads the item groups' switches into the state, once per document.
    void PLerOpcoesItens();
    // The item's ICMS group (always appended) with at most one subgroup.
    void PGerarGrupoICMS(xmlNodePtr Imposto, const TItemNFe& Item, const QString& Crt, bool UltimoItem);
    // The item's values the ICMS subgroups are written from, read once per item.
    struct TDadosIcmsItem;
    // The Simples Nacional subgroup (ICMSSN*) by the item's CSOSN; none for an unknown CSOSN.
    void PGerarGrupoICMSSN(xmlNodePtr Icms, TDadosIcmsItem& D);
    // The relief of the form of adjustment 8, adjusted on the last item to the stored total.
    void PAjustarDesoneracaoItem(TDadosIcmsItem& D, bool UltimoItem);
    // The ICMSST subgroup of a retained ST passed on.
    void PGerarGrupoICMSST(xmlNodePtr Icms, TDadosIcmsItem& D);
    // The ICMS subgroup of the item's CST (ICMS00 to ICMS90, ICMS40 for 40, 41 and 50).
    void PGerarGrupoICMSCst(xmlNodePtr Icms, TDadosIcmsItem& D, int CstNumero);
    // The retained-ST tags of ICMS60, ICMSSN500 or ICMSST.
    void PGerarTagsSTRetido(xmlNodePtr Grupo, const QString& NomeGrupo, const TItemNFe& Item);
    // The per-unit retained ST of the latest source up to the date; values
    // left as they are when none. Any failure raises "Houve um problema no
    // calculo do ST Retido na nota.".
    void PBuscarSTRetidoUltimaEntrada(const QDate& Data, const QString& CodProd, const QString& CodGrade, bool Fcp,
                                      double& Base, double& Valor, double& Proprio, double& AliquotaFcp);
    double FAliquotaIcmsUFEmitente();
    double FAliquotaFcpPerfilImposto(const QString& CodProd, const QString& CodEmpresa, const QString& CodOper);
    double FAliquotaFcpPorUF(const QString& CodProd);
    // The other tax groups of an item.
    void PGerarGrupoIPI(xmlNodePtr Imposto, const TItemNFe& Item, double BaseAlternativa);
    void PGerarGrupoIPITotais(xmlNodePtr Imposto, double Base, double Valor);
    void PGerarGrupoISSQN(xmlNodePtr Imposto, const TItemNFe& Item, const QString& CidadeServico, double Base,
                          bool IssRetido);
    void PGerarGrupoICMSUFDest(xmlNodePtr Imposto, const TItemNFe& Item);
    bool FImprimeDecimaisIPI();
    // The payment group.
    void PGerarTagPag(bool Faturamento);
    // The billing group from the invoice's receivables; Parcelas gets the
    // installments text for the additional information.
    void PGerarTagCobr(QString& Parcelas);
    // The document totals: ICMSTot, ISSQNtot with services, retTrib.
    void PGerarTotais(const QString& TipoAjuste);
    // The transport group: freight mode, carrier, vehicle and volumes.
    void PGerarTransporte(const QString& TipoAjuste);
    // Whether the vehicle may be written.
    bool FGeraVeiculoTransporte();
    // The additional information group, with the billing group's
    // installments text.
    void PGerarTagInfAdic(const QString& Parcelas);
    // CRT written in emit: the branch's NF-e CODREGTRIBUT when "2", else
    // "1" for Simples Nacional and "3" for any other regime.
    QString FRetornaCRTEmitente();
    // The referenced documents of ide: the reversed invoice's key (ChaveEstorno
    // for a reversal), the complemented invoice's key, or the origin keys of
    // an export of kind 3.
    void PGerarTagNFref(xmlNodePtr Ide, bool Reversao, const QString& ChaveEstorno);
    // "0" entry, "1" exit; loads the complement switches into the state.
    QString FRetornaTpNF();
    // The document's finality "1" to "4", kept in the state.
    QString FRetornaFinNFe(const QString& NumNFOrigCompl);

private:
    using Nfe = TClassGerarXmlNfe;

    TGeracaoNFe g_;
};
