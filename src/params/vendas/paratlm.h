#pragma once

#include "core/datas/datas.h"
#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The installation's sales-entry parameters: the one row of PARATLM (no key),
// shared by every branch and every program on the database. One property per
// carried column, in the table's order, each named as its column.
// C0ntrolaregistroemuso (a zero after the C) and Controlaregistroemuso are
// two columns. The table's CODOPERIMPORC1 to CODOPERIMPORC12, CODOPERTRANSF
// and REPETIRITENSORCAMENTO are not carried: a save leaves them as they are.
//
// A new object holds empty texts, 0 and the zero date, except
// ExibirMsgParaWindowsAntigo, which starts at 1: that is what a database
// without the column answers.
class TParatlm {
    Q_GADGET
    MOVANTA_TABELA("zero=data,dia")
    MOVANTA_COLUNA(QString, Mascpreco, {})
    MOVANTA_COLUNA(QString, Mascquant, {})
    MOVANTA_COLUNA(int, Exibecampolivre1, 0)
    MOVANTA_COLUNA(int, Exibecampolivre2, 0)
    MOVANTA_COLUNA(int, Exibecampolivre3, 0)
    MOVANTA_COLUNA(int, Exibecampolivre4, 0)
    MOVANTA_COLUNA(QString, Buscainteligref, {})
    MOVANTA_COLUNA(double, Percmaxdescnf, 0)
    MOVANTA_COLUNA(QString, Rateiafreteaoimportar, {})
    MOVANTA_COLUNA(QString, Precoavistapadrao, {})
    MOVANTA_COLUNA(QString, Emiteduplicatananf, {})
    MOVANTA_COLUNA(QString, Focopdv, {})
    MOVANTA_COLUNA(QString, Validacabec, {})
    MOVANTA_COLUNA(QString, Permitefecharorc, {})
    MOVANTA_COLUNA(QString, Bloqcancforadata, {})
    MOVANTA_COLUNA(QString, Codoperdentroestado, {})
    MOVANTA_COLUNA(QString, Codoperforaestado, {})
    MOVANTA_COLUNA_F(QString, Usuariosf11, {}, "blob")
    MOVANTA_COLUNA(QString, Filtroimportaorc, {})
    MOVANTA_COLUNA(QString, Solicitausuarioorcamento, {})
    MOVANTA_COLUNA(QString, Caminhologocabeorc, {})
    MOVANTA_COLUNA(double, Percmaxdescorc, 0)
    MOVANTA_COLUNA(QString, Abatetrocanfentrega, {})
    MOVANTA_COLUNA(QString, Codoperdevolespecial, {})
    MOVANTA_COLUNA(QString, Devolsemprecredito, {})
    MOVANTA_COLUNA(QString, Caminhoimplaser, {})
    MOVANTA_COLUNA(int, Carenciadebitopdv, 0)
    MOVANTA_COLUNA(QString, Bloqueiaaltnfentforadata, {})
    MOVANTA_COLUNA(QString, Dtmvgeraldtpedido, {})
    MOVANTA_COLUNA(QString, Pegaprecoultimaentrada, {})
    MOVANTA_COLUNA(QString, Trocotrocageracredito, {})
    MOVANTA_COLUNA(QString, Ordemvctohistoricocli, {})
    MOVANTA_COLUNA(QString, Gerarrecdataentrega, {})
    MOVANTA_COLUNA(QString, Gerarrecdatafatura, {})
    MOVANTA_COLUNA(QString, Usaacrescimoprecoeditavel, {})
    MOVANTA_COLUNA(QString, Tipobalanca, {})
    MOVANTA_COLUNA(QString, Portabalanca, {})
    MOVANTA_COLUNA(QString, Mostraoc, {})
    MOVANTA_COLUNA(QString, Baixaestgrvpdv, {})
    MOVANTA_COLUNA(QString, Acaonfsemestoque, {})
    MOVANTA_COLUNA(QString, Infobstelaprin, {})
    MOVANTA_COLUNA(int, Decimaisqtdedignf, 0)
    MOVANTA_COLUNA_F(QString, Usuariosf12, {}, "blob")
    MOVANTA_COLUNA(QString, Pedesenhasaidapdv, {})
    MOVANTA_COLUNA(QString, Fatorconversaounid, {})
    MOVANTA_COLUNA(QString, Pedesenhareimpressaopdv, {})
    MOVANTA_COLUNA(QString, Usafichacadastral, {})
    MOVANTA_COLUNA_F(QString, Usuariosfaturanf, {}, "blob")
    MOVANTA_COLUNA(QString, Descnegativo, {})
    MOVANTA_COLUNA_F(QString, Gravavenda, {}, "blob")
    MOVANTA_COLUNA(QString, Datanascimentoobrigatorio, {})
    MOVANTA_COLUNA(QString, Mudarcomissaonf, {})
    MOVANTA_COLUNA(double, Validadecadastro, 0)
    MOVANTA_COLUNA(QString, Permitealterarclientepdv, {})
    MOVANTA_COLUNA(double, Aliqirrf, 0)
    MOVANTA_COLUNA(double, Vlrminimoirrf, 0)
    MOVANTA_COLUNA(QString, Usarcreditotodasfiliais, {})
    MOVANTA_COLUNA(QString, Pdvimportaformapagorc, {})
    MOVANTA_COLUNA(QString, Travaprazoencerrapdv, {})
    MOVANTA_COLUNA(QString, Selecionacodoperpdv, {})
    MOVANTA_COLUNA(QString, Icmsfretemaioraliquota, {})
    MOVANTA_COLUNA(double, Comissaominima, 0)
    MOVANTA_COLUNA(QDateTime, Dataminorc, datas::dataZero())
    MOVANTA_COLUNA(QString, Pdvincluiprodauto, {})
    MOVANTA_COLUNA(QString, C0ntrolaregistroemuso, {})
    MOVANTA_COLUNA(QString, Controleentregafutura, {})
    MOVANTA_COLUNA(QString, Bloqlibcredchdevolvido, {})
    MOVANTA_COLUNA(int, Frete, 0)
    MOVANTA_COLUNA(int, Decimaisquantidade, 0)
    MOVANTA_COLUNA(int, Decimaisvalor, 0)
    MOVANTA_COLUNA(QString, Exibetipovenda, {})
    MOVANTA_COLUNA(QString, Estoquefabrica, {})
    MOVANTA_COLUNA(QString, Msgconfirmaitemorc, {})
    MOVANTA_COLUNA(QString, Msgitensagregadosorc, {})
    MOVANTA_COLUNA(QString, Bxesttransonline, {})
    MOVANTA_COLUNA(QString, Utilizacodfeednfs, {})
    MOVANTA_COLUNA(QString, Imprimeautorizentprod, {})
    MOVANTA_COLUNA(int, Tipobaixaestdigemnf, 0)
    MOVANTA_COLUNA(QString, Dtmvgeraldtentrega, {})
    MOVANTA_COLUNA(int, Mostrainfcliente, 0)
    MOVANTA_COLUNA(QString, Usavendedor2, {})
    MOVANTA_COLUNA(QString, Despacessoriacliente, {})
    MOVANTA_COLUNA(QString, Caminhoorcrave, {})
    MOVANTA_COLUNA(int, Pdvsnaoexportados, 0)
    MOVANTA_COLUNA(double, Percperdadevol, 0)
    MOVANTA_COLUNA(QString, Modeloimp, {})
    MOVANTA_COLUNA(QString, Codopernfservdentroest, {})
    MOVANTA_COLUNA(QString, Codopernfservforaest, {})
    MOVANTA_COLUNA(QString, Imprimeaposf10pdv, {})
    MOVANTA_COLUNA(QString, Geracxatodasnfvarped, {})
    MOVANTA_COLUNA(QString, Mostragradepesqprod, {})
    MOVANTA_COLUNA(int, Numformulario, 0)
    MOVANTA_COLUNA(QString, Contviastransfestoque, {})
    MOVANTA_COLUNA(int, Diasconfirmatransf, 0)
    MOVANTA_COLUNA(int, Diasrecebetransf, 0)
    MOVANTA_COLUNA(QString, Calcsubstcusto, {})
    MOVANTA_COLUNA_F(QString, Grupoetqprodpdv, {}, "blob")
    MOVANTA_COLUNA(QString, Usargeneratornumnf, {})
    MOVANTA_COLUNA(QString, Prodspiscofinsdadosadicnf, {})
    MOVANTA_COLUNA(QString, Pedevendedoraberturaorc, {})
    MOVANTA_COLUNA(QString, Icmsfreteestado, {})
    MOVANTA_COLUNA(QString, Umaduplicatapornf, {})
    MOVANTA_COLUNA(QString, Estoqueemtransito, {})
    MOVANTA_COLUNA(QString, Gerarecdtentrega, {})
    MOVANTA_COLUNA(QString, Contrconfrectransf, {})
    MOVANTA_COLUNA(QString, Obrigartvorc, {})
    MOVANTA_COLUNA(QString, Impvenctonfsemcr, {})
    MOVANTA_COLUNA(QString, Importaorcamentofat, {})
    MOVANTA_COLUNA(QString, Finalizaorcnf, {})
    MOVANTA_COLUNA(QString, Alteraprazonfvarped, {})
    MOVANTA_COLUNA(QString, Numerarorcauto, {})
    MOVANTA_COLUNA(int, Importapdvnf, 0)
    MOVANTA_COLUNA(QString, Validarestoquefatlote, {})
    MOVANTA_COLUNA(QString, Confirmacancorc, {})
    MOVANTA_COLUNA(QString, Trocausarmaiordesc, {})
    MOVANTA_COLUNA(QString, Exibefichacadastralcliente, {})
    MOVANTA_COLUNA(QString, Exigecontroleentrega, {})
    MOVANTA_COLUNA(QString, Controlaregistroemuso, {})
    MOVANTA_COLUNA(QString, Bloqueiausuanaocolaborador, {})
    MOVANTA_COLUNA(QString, Liqvalorvariasfiliais, {})
    MOVANTA_COLUNA(QString, Menordescmattpvenda, {})
    MOVANTA_COLUNA(QString, Solicitametragemm2, {})
    MOVANTA_COLUNA(int, Integgeral, 0)
    MOVANTA_COLUNA(QString, Codoperprontaentre, {})
    MOVANTA_COLUNA(QString, Controleentregaorc, {})
    MOVANTA_COLUNA(QString, Permitevendasemplano, {})
    MOVANTA_COLUNA(QString, Pedirmidiapdv, {})
    MOVANTA_COLUNA(int, Limiteinferiorfone, 0)
    MOVANTA_COLUNA(int, Limitesuperiorfone, 0)
    MOVANTA_COLUNA(QString, Filialtransflogada, {})
    MOVANTA_COLUNA(QString, Descpadraotpvenda, {})
    MOVANTA_COLUNA(QString, Desctpvendanoitem, {})
    MOVANTA_COLUNA(int, Numerolinhasobs, 0)
    MOVANTA_COLUNA(QString, Obsclienteobsorc, {})
    MOVANTA_COLUNA(QString, Servorclaserseparado, {})
    MOVANTA_COLUNA(QString, Validamultiplosorc, {})
    MOVANTA_COLUNA(QString, Imprimepcocustomodelo1, {})
    MOVANTA_COLUNA(QString, Importaorcfechado, {})
    MOVANTA_COLUNA(QString, Alteracomponenteskit, {})
    MOVANTA_COLUNA(QString, Usavendedor2orc, {})
    MOVANTA_COLUNA(QString, Utilizadav, {})
    MOVANTA_COLUNA(QString, Alteraexcluiprodconftransf, {})
    MOVANTA_COLUNA(int, Tipodav, 0)
    MOVANTA_COLUNA(double, Comissaopadrao, 0)
    MOVANTA_COLUNA(double, Percentualperda_desc, 0)
    MOVANTA_COLUNA(double, Percentualperda_exce, 0)
    MOVANTA_COLUNA(double, Prazomaximo, 0)
    MOVANTA_COLUNA(double, Prazomaxcob, 0)
    MOVANTA_COLUNA(QString, Obrigafabricantelote, {})
    MOVANTA_COLUNA(QString, Tipovendainterior, {})
    MOVANTA_COLUNA(QString, Tipovendaoutras, {})
    MOVANTA_COLUNA(QString, Repetedoctransf, {})
    MOVANTA_COLUNA(double, Percpis, 0)
    MOVANTA_COLUNA(double, Perccofins, 0)
    MOVANTA_COLUNA(double, Perccsll, 0)
    MOVANTA_COLUNA(double, Vlrminpiscofins, 0)
    MOVANTA_COLUNA(QString, Codoperexterior, {})
    MOVANTA_COLUNA(QString, Caminhoimplaser2, {})
    MOVANTA_COLUNA(QString, Codoperprontaentredev, {})
    MOVANTA_COLUNA(QString, Cliente_bloqueado_orc, {})
    MOVANTA_COLUNA(double, Vlrtolprodoc, 0)
    MOVANTA_COLUNA(QString, Imp_padrao_bol_manual, {})
    MOVANTA_COLUNA(QString, Tipopagamentobonus, {})
    MOVANTA_COLUNA(QString, Tipopedidobonus, {})
    MOVANTA_COLUNA(QString, Anogerabonus, {})
    MOVANTA_COLUNA(QString, Anoexcluibonus, {})
    MOVANTA_COLUNA(double, Quantprodbonus, 0)
    MOVANTA_COLUNA(QString, Multdivbonus, {})
    MOVANTA_COLUNA(double, Fatorbonus, 0)
    MOVANTA_COLUNA(QString, Mantercreditobonus, {})
    MOVANTA_COLUNA_F(QString, Gruposbonus, {}, "blob")
    MOVANTA_COLUNA(QString, Clienteav, {})
    MOVANTA_COLUNA(int, Precotab_tipovenda, 0)
    MOVANTA_COLUNA(int, Contestoquelocal, 0)
    MOVANTA_COLUNA(QString, Altera_icms_conhec, {})
    MOVANTA_COLUNA(QString, Focoorcnovo, {})
    MOVANTA_COLUNA(QString, Un_saida_prod_fator_conversao, {})
    MOVANTA_COLUNA(QString, Tipoprodimppdvcontentrega, {})
    MOVANTA_COLUNA(QString, Tipotabimppdvcontentrega, {})
    MOVANTA_COLUNA(QString, Baixaestoquenfauto, {})
    MOVANTA_COLUNA(QString, Autopreenchervol, {})
    MOVANTA_COLUNA(QString, Dtsaidacomdtentrega, {})
    MOVANTA_COLUNA(QString, Exibirmsgtelavarpedintcaixa, {})
    MOVANTA_COLUNA(int, Quantidademaximarpsporlote, 0)
    MOVANTA_COLUNA(QString, Imprimedavimpfiscal, {})
    MOVANTA_COLUNA(QString, Bioliberafatcli, {})
    MOVANTA_COLUNA(QString, Bioconsultacadcli, {})
    MOVANTA_COLUNA(int, BloqTipoVendaClienteOrc, 0)
    MOVANTA_COLUNA(QString, BloqueiaCepNaoCadastrado, {})
    MOVANTA_COLUNA(double, Aliquotainss, 0)
    MOVANTA_COLUNA_F(int, MultiplasLocalizacoesProduto, 0, "nova")
    MOVANTA_COLUNA_F(int, ExibirMsgParaWindowsAntigo, 1, "nova")
    MOVANTA_COLUNA_F(int, UsarCreditoTodasFiliaisFornece, 0, "nova")
    MOVANTA_COLUNA_F(int, Concatenar_Produto_Grade, 0, "nova")
    MOVANTA_COLUNA_F(QDateTime, Data_Concatenar_Produto_Grade, datas::dataZero(), "nova")
    MOVANTA_COLUNA_F(int, Utiliza_Quantidade_Adicional, 0, "nova")
    MOVANTA_COLUNA_F(double, AliqIRRFProd, 0, "nova")
    MOVANTA_COLUNA_F(int, ManterFiltrosNaTela, 0, "nova")
    MOVANTA_COLUNA_F(QString, Orccomproposta, {}, "nova")
};

// Reads the PARATLM row into a new TParatlm and writes a TParatlm back over
// it, on the connection given (not owned), in whatever transaction the
// caller holds there.
class TParatlmDao : public TDaoParametros<TParatlm> {
public:
    explicit TParatlmDao(TSQLConnection* Conexao);

    // A new object from the first row (the caller owns it), or nullptr when
    // the table is empty. The nine newest columns (ExibirMsgParaWindowsAntigo
    // to Orccomproposta) are read only when the database has them; a
    // missing older column fails the load with the data set's error.
    std::unique_ptr<TParatlm> Busca();
    // Writes every carried column from the object over every row; true when
    // a row changed (false on an empty table, where nothing is inserted).
    // Raises "Ocorreu um erro ao tentar atualizar os dados da
    // TParatlmDao.\rMotivo: " and the reason when the statement fails.
    bool Grava(const TParatlm& Paratlm);
    // NUMFORMULARIO of every row.
    static void GravaNumFormulario(TCustomConnection* Conexao, int Numero);
    // The billing parameters screen: the columns named (program constants,
    // never outside text) set to their values in every row; the rows changed.
    int GravaColunas(const QList<QPair<QString, QVariant>>& Valores);
};
