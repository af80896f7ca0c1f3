#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"
#include "params/vendas/tipo_comissao_escalonada.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's billing, order, PDV, product-register and stock
// parameters: the one row of PARAFAT (no branch key). One property per
// carried column, in the table's order, each named after its column; the
// column is the name in upper case except for AnpGeraOrigCombCodArq
// (ANPGERAORIGCOMBCOLCODARQ) and the four UtilizarDescAtc... switches
// (UTILIZAR_DESC_ATC_...). Text flags hold "S"/"N".
//
// While UsaParamPorFilial is 1 the bank-slip settings come from the logged
// branch's PARAFATEMP row (see parafatemp.h): Bancocartboletanf, Convenio,
// Impressoraboleta, Impboletaaposfaturar, Tipoimpboleta and Agruparboletos
// are then kept empty here, and Impboletapp and Tipomensagemboleta at -1.
//
// A new object holds empty texts, 0, the zero date and tceNaoUtiliza, except
// the four UtilizarDescAtc... switches, which start at 1: that is what a
// database without those columns answers.
// Ctacxapadrao is never read nor written (kept empty); the product register
// writes USARMVACADPRODREDUCAOBASE itself, so it is only read here.
class TParafat {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Numerarpedauto, {})
    MOVANTA_COLUNA(QString, Regiao00, {})
    MOVANTA_COLUNA(QString, Regiao01, {})
    MOVANTA_COLUNA(QString, Regiao02, {})
    MOVANTA_COLUNA(QString, Regiao03, {})
    MOVANTA_COLUNA(int, Numernf, 0)
    MOVANTA_COLUNA(QString, Bxestoqpedido, {})
    MOVANTA_COLUNA(QString, Atualizarpc, {})
    MOVANTA_COLUNA(QString, Formulapv, {})
    MOVANTA_COLUNA(QString, Atualizarpv, {})
    MOVANTA_COLUNA(QString, Ctacxavdvista, {})
    MOVANTA_COLUNA(QString, Codprazo1, {})
    MOVANTA_COLUNA(QString, Codprazo2, {})
    MOVANTA_COLUNA(QString, Codprazo3, {})
    MOVANTA_COLUNA(double, Percvend1, 0)
    MOVANTA_COLUNA(double, Percvend2, 0)
    MOVANTA_COLUNA(double, Percvend3, 0)
    MOVANTA_COLUNA(QString, Infcomis, {})
    MOVANTA_COLUNA(QString, Infpraz, {})
    MOVANTA_COLUNA(QString, Infobserv, {})
    MOVANTA_COLUNA(QString, Inftroco, {})
    MOVANTA_COLUNA(QString, Infvend, {})
    MOVANTA_COLUNA(QString, Altcomis, {})
    MOVANTA_COLUNA(QString, Blvdprcus, {})
    MOVANTA_COLUNA(QString, Altnumcop, {})
    MOVANTA_COLUNA(double, Numcoppad, 0)
    MOVANTA_COLUNA(QString, Tpoppad, {})
    MOVANTA_COLUNA(QString, Mascquant, {})
    MOVANTA_COLUNA(QString, Mascpreco, {})
    MOVANTA_COLUNA(double, Descvendavista, 0)
    MOVANTA_COLUNA(double, Descvendaprazo, 0)
    MOVANTA_COLUNA(double, Percmaxdesc, 0)
    MOVANTA_COLUNA(int, Numerdp, 0)
    MOVANTA_COLUNA(QString, Tiponumrec, {})
    MOVANTA_COLUNA(QString, Tipodoctonf, {})
    MOVANTA_COLUNA(QString, Tipodoctoped, {})
    MOVANTA_COLUNA(QString, Gerarcxapre, {})
    MOVANTA_COLUNA(QString, Tpdocpdvn, {})
    MOVANTA_COLUNA(QString, Ctacxavdpre, {})
    MOVANTA_COLUNA(QString, Controleserie, {})
    MOVANTA_COLUNA(double, Decimaisqtdeent, 0)
    MOVANTA_COLUNA(double, Decimaisvlrent, 0)
    MOVANTA_COLUNA(QString, Validarestoque, {})
    MOVANTA_COLUNA(QString, Tipocontrolesubst, {})
    MOVANTA_COLUNA(QString, Cabeclistaprecoprod, {})
    MOVANTA_COLUNA(QString, Tpdocpdvcart, {})
    MOVANTA_COLUNA(QString, Codoperimporc, {})
    MOVANTA_COLUNA(QString, Calctxlucro, {})
    MOVANTA_COLUNA(QString, Numpdvigualorc, {})
    MOVANTA_COLUNA(QString, Prazossemparcelas, {})
    MOVANTA_COLUNA(QString, Calcprecovenda, {})
    MOVANTA_COLUNA(QString, Umreceberpornota, {})
    MOVANTA_COLUNA(QString, Repetirref, {})
    MOVANTA_COLUNA(QString, Naorepetirdt_hora, {})
    MOVANTA_COLUNA(QString, Gravafilial, {})
    MOVANTA_COLUNA(QString, Avisaqteitenspdv, {})
    MOVANTA_COLUNA(QString, Codoperdvimporc, {})
    MOVANTA_COLUNA(QString, Numerarpdvauto, {})
    MOVANTA_COLUNA(QString, Datagarantia, {})
    MOVANTA_COLUNA(QString, Pedevendiniciopdv, {})
    MOVANTA_COLUNA(QString, Aceitarprodutosrepetidos, {})
    MOVANTA_COLUNA(QString, Impboletaaposfaturar, {})
    MOVANTA_COLUNA(QString, Impressoraboleta, {})
    MOVANTA_COLUNA(QString, Desviapdvfiscal, {})
    MOVANTA_COLUNA(double, Validadeorcamento, 0)
    MOVANTA_COLUNA(double, Decimaisprecosproduto, 0)
    MOVANTA_COLUNA(QString, Convenio, {})
    MOVANTA_COLUNA(QString, Geranfclienteav, {})
    MOVANTA_COLUNA(QString, Clienteav, {})
    MOVANTA_COLUNA(QString, Alteraprecopdv, {})
    MOVANTA_COLUNA(QString, Usarcredito, {})
    MOVANTA_COLUNA(QString, Alterapdvimp, {})
    MOVANTA_COLUNA(QString, Pedircontacxaf9pdv, {})
    MOVANTA_COLUNA(QString, Mudarrotacliente, {})
    MOVANTA_COLUNA(QString, Infcliente, {})
    MOVANTA_COLUNA(QString, Usareserva, {})
    MOVANTA_COLUNA(QString, Tipolandepositopdv, {})
    MOVANTA_COLUNA(QString, Infdatapdv, {})
    MOVANTA_COLUNA(QString, Pedirsegnumpdv, {})
    MOVANTA_COLUNA(int, Clienteatrasopdv, 0)
    MOVANTA_COLUNA(int, Padraovalidadeorc, 0)
    MOVANTA_COLUNA(QString, Difnfentrada, {})
    MOVANTA_COLUNA(int, Pesopornota, 0)
    MOVANTA_COLUNA(QString, Precoproduto1, {})
    MOVANTA_COLUNA(QString, Precoproduto2, {})
    MOVANTA_COLUNA(QString, Precoproduto3, {})
    MOVANTA_COLUNA(QString, Usaricmlucroproduto, {})
    MOVANTA_COLUNA(int, Tamanhoserial, 0)
    MOVANTA_COLUNA(int, Decimaisprecodignf, 0)
    MOVANTA_COLUNA(QString, Descontocab, {})
    MOVANTA_COLUNA(QString, Checalimitecliente, {})
    MOVANTA_COLUNA(QDateTime, Dt_movbloqueio, datas::dataZero())
    MOVANTA_COLUNA(int, Exibirlucropdv, 0)
    MOVANTA_COLUNA(QString, Codificacaolucro, {})
    MOVANTA_COLUNA(QString, Bancocartboletanf, {})
    MOVANTA_COLUNA(int, Impboletapp, 0)
    MOVANTA_COLUNA(QString, Tipoimpboleta, {})
    MOVANTA_COLUNA(QString, Controlelote, {})
    MOVANTA_COLUNA(int, Conflotesaida, 0)
    MOVANTA_COLUNA(QString, Inftvenda, {})
    MOVANTA_COLUNA(QString, Usuarioaltpreco, {})
    MOVANTA_COLUNA(QString, Tribunicaregiao00, {})
    MOVANTA_COLUNA(QString, Gravaprincipalfornecentprod, {})
    MOVANTA_COLUNA(QString, Exibeinfcadcliente, {})
    MOVANTA_COLUNA(QString, Tipototalpedidos, {})
    MOVANTA_COLUNA(QString, Controlegrade, {})
    MOVANTA_COLUNA(int, Confgradeentnf, 0)
    MOVANTA_COLUNA(int, Modelobalancapdv, 0)
    MOVANTA_COLUNA(QString, Precocustoint, {})
    MOVANTA_COLUNA(QString, Contacxaspread, {})
    MOVANTA_COLUNA(QString, Usacliente2, {})
    MOVANTA_COLUNA(QString, Numerartransfauto, {})
    MOVANTA_COLUNA(QString, Pedirtipoprecopdv, {})
    MOVANTA_COLUNA(QString, Entsaisocompras, {})
    MOVANTA_COLUNA(QString, Infpcustoentsai, {})
    MOVANTA_COLUNA(QString, Checagrvestentprod, {})
    MOVANTA_COLUNA(QString, Checagrvestentsai, {})
    MOVANTA_COLUNA(QString, Checagrvestpdv, {})
    MOVANTA_COLUNA(QString, Checagrvesttransf, {})
    MOVANTA_COLUNA(QString, Checagrvcancfat, {})
    MOVANTA_COLUNA(QString, Checagrvdigemnf, {})
    MOVANTA_COLUNA(QString, Dataorcpost, {})
    MOVANTA_COLUNA(int, Avisanaoexistelote, 0)
    MOVANTA_COLUNA(QString, Naoinserefrete, {})
    MOVANTA_COLUNA(QString, Usakit, {})
    MOVANTA_COLUNA(QString, Pede2vendedoresnf, {})
    MOVANTA_COLUNA(double, Lucrominimoproposta, 0)
    MOVANTA_COLUNA(QString, Gruposagrupaveis, {})
    MOVANTA_COLUNA_F(QString, Imprimeqtd1agrupaveis, {}, "nova")
    MOVANTA_COLUNA(QString, Descfinancnf, {})
    MOVANTA_COLUNA(QString, Pedirbancocartnf, {})
    MOVANTA_COLUNA(QString, Defaultimprdignf, {})
    MOVANTA_COLUNA(QString, Confitempdv, {})
    MOVANTA_COLUNA(QString, Bloqueiasomatorio, {})
    MOVANTA_COLUNA(QString, Agruparvendas, {})
    MOVANTA_COLUNA(QString, Agruparvendasporecf, {})
    MOVANTA_COLUNA(QString, Esttrabrede, {})
    MOVANTA_COLUNA(QString, Mensprod, {})
    MOVANTA_COLUNA(QString, Avisanoperro, {})
    MOVANTA_COLUNA(QString, Usaaberturacaixa, {})
    MOVANTA_COLUNA(int, Bloqueiacpfcgc, 0)
    MOVANTA_COLUNA(QString, Usatranspt, {})
    MOVANTA_COLUNA(QString, Avisarnoperro, {})
    MOVANTA_COLUNA(QString, Gridmanualimporc, {})
    MOVANTA_COLUNA(QString, Obrigatorioocentprod, {})
    MOVANTA_COLUNA(QString, Importaroc, {})
    MOVANTA_COLUNA(int, Prodnaocadoc, 0)
    MOVANTA_COLUNA(double, Perctolprecooc, 0)
    MOVANTA_COLUNA(double, Perctolqtdeoc, 0)
    MOVANTA_COLUNA(QString, Usartroca, {})
    MOVANTA_COLUNA(QString, Tpoptroca, {})
    MOVANTA_COLUNA(QString, Mexerprecotroca, {})
    MOVANTA_COLUNA(QString, Transptorcamento, {})
    MOVANTA_COLUNA(QString, Codempcxanf, {})
    MOVANTA_COLUNA(QString, Exibeinfcadclienteorc, {})
    MOVANTA_COLUNA(QString, Geracredchq, {})
    MOVANTA_COLUNA(QString, Cartcartao, {})
    MOVANTA_COLUNA(QString, Tipodocpagarfrete, {})
    MOVANTA_COLUNA(int, Clienteatrasonf, 0)
    MOVANTA_COLUNA(QString, Bloqimporcinv, {})
    MOVANTA_COLUNA(QString, Resumoicmdigemnf, {})
    MOVANTA_COLUNA(QString, Validarestoquepdv, {})
    MOVANTA_COLUNA(QString, Clasfiscdadosadc, {})
    MOVANTA_COLUNA(QString, Gravacusto, {})
    MOVANTA_COLUNA(int, Infcentrocustoent, 0)
    MOVANTA_COLUNA(int, Exibirlucroorc, 0)
    MOVANTA_COLUNA(QString, Carnepadrao, {})
    MOVANTA_COLUNA(QString, Imppromissorias, {})
    MOVANTA_COLUNA(QString, Faturarpdvnof11, {})
    MOVANTA_COLUNA(QString, Precoproduto4, {})
    MOVANTA_COLUNA(double, Vlrmaximopdv, 0)
    MOVANTA_COLUNA(double, Percmaxdesccartao, 0)
    MOVANTA_COLUNA(QString, Nomesegundamoeda, {})
    MOVANTA_COLUNA(QString, Repetirreffabric, {})
    MOVANTA_COLUNA(QString, Baixaloteautomaticopdv, {})
    MOVANTA_COLUNA(QString, Mudadataes, {})
    MOVANTA_COLUNA(QString, Acertogerallimitado, {})
    MOVANTA_COLUNA(int, Diasbloqreclocal, 0)
    MOVANTA_COLUNA(QString, Emitenfcpfcnpjinvalido, {})
    MOVANTA_COLUNA_F(QString, Observacaonf, {}, "blob")
    MOVANTA_COLUNA_F(QString, Dadosadicnf, {}, "blob")
    MOVANTA_COLUNA(QString, Usaimpressaonfnova, {})
    MOVANTA_COLUNA(QString, Imprimecreditofat, {})
    MOVANTA_COLUNA(QString, Aceitacustozero, {})
    MOVANTA_COLUNA(int, Tipomensagemboleta, 0)
    MOVANTA_COLUNA(QString, Geralantroco, {})
    MOVANTA_COLUNA(QString, Contacxtroco, {})
    MOVANTA_COLUNA(QString, Promissoriavlrtotal, {})
    MOVANTA_COLUNA(QString, Custoacumulativo, {})
    MOVANTA_COLUNA(QString, Utilizacontroleentrega, {})
    MOVANTA_COLUNA(QString, Faturapdvnaentrega, {})
    MOVANTA_COLUNA(QString, Solicitasenhaacertoinv, {})
    MOVANTA_COLUNA(QString, Solicitasenhainicioestoque, {})
    MOVANTA_COLUNA(QString, Checalimiteclientecheque, {})
    MOVANTA_COLUNA(QString, Geracontaspagarfinal, {})
    MOVANTA_COLUNA(QString, Solicitasenhaalteranf, {})
    MOVANTA_COLUNA(QString, Solicitasenhaimportaitemoc, {})
    MOVANTA_COLUNA(QString, Bloqueiaalteracaoqtitemnf, {})
    MOVANTA_COLUNA(QString, Controlaprodutofracionado, {})
    MOVANTA_COLUNA(QString, Precoporfilial, {})
    MOVANTA_COLUNA(QString, Replicaprecoporfilial, {})
    MOVANTA_COLUNA(QString, Usacontroleprojetos, {})
    MOVANTA_COLUNA(QString, Filtrarformapgto, {})
    MOVANTA_COLUNA(QString, Custopelaoc, {})
    MOVANTA_COLUNA(QString, Bloqueiaentquantmaioroc, {})
    MOVANTA_COLUNA(double, Percreajustepreco2, 0)
    MOVANTA_COLUNA(double, Percreajustepreco3, 0)
    MOVANTA_COLUNA(double, Percreajustepreco4, 0)
    MOVANTA_COLUNA(QString, Baixarlotenavenda, {})
    MOVANTA_COLUNA(QString, Baixaentradaprodbaixa, {})
    MOVANTA_COLUNA(QString, Usaanvisa, {})
    MOVANTA_COLUNA(QString, Clienteatrasoorc, {})
    MOVANTA_COLUNA(QString, Senhaclienteatrasofinal, {})
    MOVANTA_COLUNA(QString, Controlereceituario, {})
    MOVANTA_COLUNA(QString, Icmsbasereduzida, {})
    MOVANTA_COLUNA(QString, Placaveiculotransp, {})
    MOVANTA_COLUNA(int, Comissaovisivel, 0)
    MOVANTA_COLUNA(QString, Infcodbarrasvend, {})
    MOVANTA_COLUNA(QString, Exibe_ref_prod, {})
    MOVANTA_COLUNA_F(QString, Exibe_ref_fabric, {}, "nova")
    MOVANTA_COLUNA(QString, Controleacougue, {})
    MOVANTA_COLUNA(QString, Usarpreviewfastreport, {})
    MOVANTA_COLUNA(QString, Vendeagrotoxicos, {})
    MOVANTA_COLUNA(QString, Receitacalculaadicional, {})
    MOVANTA_COLUNA(QString, Naopermitelotevaldiferente, {})
    MOVANTA_COLUNA(QString, Agruparboletos, {})
    MOVANTA_COLUNA_F(QString, Formulapc, {}, "blob")
    MOVANTA_COLUNA_F(QString, Usarmvacadprodreducaobase, {}, "nova,leitura")
    MOVANTA_COLUNA(int, Bloquearprecomenorqueavista, 0)
    MOVANTA_COLUNA(int, Pedesenhamenorqueavistaquando, 0)
    MOVANTA_COLUNA(int, Bloquearprecoliqmenorqueavista, 0)
    MOVANTA_COLUNA(QString, UsarSTPorUF, {})
    MOVANTA_COLUNA(QString, ManterTipoDoctoPed, {})
    MOVANTA_COLUNA(QString, ValidaEmpresaImportaOC, {})
    MOVANTA_COLUNA(QString, UtilizaPcoVdaLote, {})
    MOVANTA_COLUNA(QString, AtualizaPVLucro, {})
    MOVANTA_COLUNA(int, UsaIntegracaoSelfColor, 0)
    MOVANTA_COLUNA(int, UsaIntegracaoShotColor, 0)
    MOVANTA_COLUNA(int, DescontoAtacado, 0)
    MOVANTA_COLUNA(QString, LinkChatQVD, {})
    MOVANTA_COLUNA(int, CalculaImpostoPorValor, 0)
    MOVANTA_COLUNA(int, CalculaPrecoMarkup, 0)
    MOVANTA_COLUNA(int, DiasBloqueioCancelamento, 0)
    MOVANTA_COLUNA(int, UsaParamPorFilial, 0)
    MOVANTA_COLUNA_F(QString, Ctacxapadrao, {}, "fora")
    MOVANTA_COLUNA(int, UltrapassarDescontoMaximoGrupo, 0)
    MOVANTA_COLUNA(QString, Solsenhacxfechado, {})
    MOVANTA_COLUNA(int, CALCULALUCROALTERARSUGESTAO, 0)
    MOVANTA_COLUNA_F(QString, PrecoCustoLucroReal, {}, "blob")
    MOVANTA_COLUNA_F(QString, PrecoCustoLucroPresumido, {}, "blob")
    MOVANTA_COLUNA_F(int, UsaNfeLote, 0, "nova")
    MOVANTA_COLUNA_F(int, ConsideraQtdReservadaInv, 0, "nova")
    MOVANTA_COLUNA_F(int, IncluiFatorConversaoUm, 0, "nova")
    MOVANTA_COLUNA_F(tiposComissao::TTipoComissaoEscalonada, Tipo_Comissao_Escalonada, tceNaoUtiliza, "nova")
    MOVANTA_COLUNA_F(int, MudarChat, 0, "nova")
    MOVANTA_COLUNA_F(QString, LinkChatQVD1, {}, "nova")
    MOVANTA_COLUNA_F(QString, LinkChatQVD2, {}, "nova")
    MOVANTA_COLUNA_F(QString, CodOperPadrao, {}, "nova")
    MOVANTA_COLUNA_F(int, ValidaSTSaidaGravacaoProduto, 0, "nova")
    MOVANTA_COLUNA_F(int, OrdemExibicaoGrade, 0, "nova")
    MOVANTA_COLUNA_F(int, AnpGeraOrigCombCodArq, 0, "nova,coluna=ANPGERAORIGCOMBCOLCODARQ")
    MOVANTA_COLUNA_F(int, UtilizarDescAtcOrcamento, 1, "nova,coluna=UTILIZAR_DESC_ATC_ORCAMENTO")
    MOVANTA_COLUNA_F(int, UtilizarDescAtcPrevenda, 1, "nova,coluna=UTILIZAR_DESC_ATC_PREVENDA")
    MOVANTA_COLUNA_F(int, UtilizarDescAtcNFe, 1, "nova,coluna=UTILIZAR_DESC_ATC_NFE")
    MOVANTA_COLUNA_F(int, UtilizarDescAtcNFCe, 1, "nova,coluna=UTILIZAR_DESC_ATC_NFCE")
    MOVANTA_COLUNA_F(int, ClonarReferencias, 0, "nova")
    MOVANTA_COLUNA_F(int, Alteratipodocvenda, 0, "nova")
};

// Reads the PARAFAT row into a new TParafat and writes a TParafat back over
// it, on the connection given (not owned), in whatever transaction the
// caller holds there. One query per call.
class TParafatDao : public TDaoParametros<TParafat> {
public:
    explicit TParafatDao(TSQLConnection* Conexao);

    // The read of every PARAFAT column, with no condition.
    static QString SqlBusca();
    // The UPDATE of every column that Busca reads (the read-only one
    // excepted), without WHERE: it rewrites every row of the table, which
    // holds one.
    static QString SqlGrava();

    // A new object from the first row (the caller owns it), or nullptr when
    // the table is empty. The newer columns are read only when the database
    // has them; every other column is required, and a missing one fails the
    // load with the data set's error.
    std::unique_ptr<TParafat> Busca();
    // Writes every carried column from the object; true when a row changed
    // (false on an empty table, where nothing is inserted). Raises "Ocorreu
    // um erro ao tentar atualizar os dados da TParafatDao.\rMotivo: " and
    // the reason when the statement fails.
    bool Grava(const TParafat& Parafat);
    // ICMSBASEREDUZIDA "N" in the row, the other columns left as they are.
    void DesabilitaIcmsBaseReduzida();
    // The product register's switches of the row (reference repetition,
    // price and cost rules, decimals, second currency, per-branch prices,
    // grade-unit and tax-check options) from the object, in one UPDATE
    // without WHERE; the other columns left as they are. The rows changed.
    int GravaCadastroProduto(const TParafat& Parafat);
    // OBSERVACAONF and DADOSADICNF of the row, the other columns left as
    // they are.
    void GravaObservacaoPadrao(const QString& Observacao, const QString& DadosAdic);
    // REGIAO00 (the head office's state) of the row.
    static void GravaRegiaoMatriz(TCustomConnection* Conexao, const QString& Estado);
    // The billing parameters screen: the columns named (program constants,
    // never outside text) set to their values in every row; the rows changed.
    int GravaColunas(const QList<QPair<QString, QVariant>>& Valores);
};
