/*
 * Holds a constant table with one row per control of the billing parameters screen, and small
 * functions that search it and turn its UTF-8 text into QString. A caller either walks the whole
 * table through Parametros or asks Parametro for one control by name, then passes the entry to
 * Legenda for its caption; the name search and the captions both go through Texto. The table is
 * built at compile time and never changes, so no setup call is needed before a lookup. The tab
 * number in each row is also the position of that tab's title in LegendasAbas.
 */
#include "registers/settings/catalogo_parametros_faturamento.h"

namespace catalogoFat {

namespace {

using T = TTipo;
using F = TFonte;

// The list in the order of the screen, tab by tab.
constexpr TParametro catalogoFatLista[] = {
    // Gerais
    {"NumerarPedAuto", "Numerar Ped. Automaticamente (NF)", abaGerais, F::Parafat, "NUMERARPEDAUTO", T::Letras, "SN", 1},
    {"ValidarEstoque", "Validar Estoque", abaGerais, F::Parafat, "VALIDARESTOQUE", T::Letras, "SN", 1},
    {"TipoNumRec", "Ao emitir NF, gerar Contas a Receber usando o Nº da:", abaGerais, F::Parafat, "TIPONUMREC",
     T::Letras, "ND", 1},
    {"LiqDocRec", "Vendas a vista integração com Receber", abaGerais, F::Paracad, "LIQUIDARDOCAVISTAREC", T::Letras,
     "SN2", -1},
    {"ENumerNf", "Número NF Única", abaGerais, F::Propria, "", T::Particular},
    {"ENumerNFD", "Número NF Série D", abaGerais, F::Propria, "", T::Particular},
    {"EdServico", "Número NF Serviço", abaGerais, F::Propria, "", T::Particular},
    {"NumerDp", "Número Duplicata", abaGerais, F::Parafat, "NUMERDP", T::Inteiro},
    {"TipoDoctoNf", "Tipo de Documento ao Emitir Nota Fiscal ou Duplicata", abaGerais, F::Parafat, "TIPODOCTONF",
     T::Texto},
    {"TipoDoctoNfServ", "Tipo de Documento ao Emitir Nota Fiscal de Serviço", abaGerais, F::Paranf, "TIPODOCTONFS",
     T::Texto},
    {"chManterTipoDoctoPed",
     "Manter o tipo de documento do pedido importado ao emitir nota fiscal (Digitação/Emissão de Notas)", abaGerais,
     F::Parafat, "MANTERTIPODOCTOPED", T::SN},
    {"TipoDoctoPed", "Tipo de Documento ao Emitir Pedido", abaGerais, F::Parafat, "TIPODOCTOPED", T::Texto},
    {"EdPortaComunicacao", "Porta de comunicação para envio de emails", abaGerais, F::Paracad, "PORTACOMUNICACAO",
     T::Particular},
    {"chkUsaParamPorFilial", " Definir parâmetros por filial", abaGerais, F::Parafat, "USAPARAMPORFILIAL", T::UmZero},
    {"CodBanco", "Banco", abaGerais, F::Propria, "", T::Particular},
    {"MostraAgencia", "Agência", abaGerais, F::Propria, "", T::Particular},
    {"MostraConta", "Conta", abaGerais, F::Propria, "", T::Particular},
    {"Carteira", "Carteira", abaGerais, F::Propria, "", T::Particular},
    {"Convenio", "Convênio", abaGerais, F::Propria, "", T::Particular},
    {"MostraImpress", "Impressora", abaGerais, F::Propria, "", T::Particular},
    {"ImpBoletaAposFaturar", "Imprimir boleto bancário após faturar NF", abaGerais, F::Propria, "", T::Particular},
    {"TIPOIMPBOLETA", "Tipo de impressão", abaGerais, F::Propria, "", T::Particular},
    {"ImpBoletaPP", "Tipo de boleto a imprimir", abaGerais, F::Propria, "", T::Particular},
    {"BoxAgruparBoletos", "Agrupar boletos na impressão", abaGerais, F::Propria, "", T::Particular},
    {"RgMensagem", "Mensagem a emitir no boleto laser", abaGerais, F::Propria, "", T::Particular},
    {"CtaCxaVdVista", "Para vendas a vista, se gerar caixa, usar a conta", abaGerais, F::Parafat, "CTACXAVDVISTA",
     T::Texto},
    {"CtaCxaVdPre", "Para cheques a vista, se gerar caixa, usar a conta", abaGerais, F::Parafat, "CTACXAVDPRE",
     T::Texto},
    // Preço de Custo
    {"FormulaPC", "Fórmula Preço de Custo", abaPrecoCusto, F::Parafat, "FORMULAPC", T::Particular},
    {"AtualizarPC", "Atualiza Preço de Custo ao Entrar Com NF", abaPrecoCusto, F::Parafat, "ATUALIZARPC", T::SN},
    {"RetCustoAntNF", "Retornar custo anterior ao excluir uma NF", abaPrecoCusto, F::Paracad, "RETCUSTOANTNF",
     T::Indice},
    {"LBGravaCusto", "Tipo(s) de Operação que não gravarão custo.", abaPrecoCusto, F::Parafat, "GRAVACUSTO",
     T::Particular},
    {"ChkDevolucaoManterPrecoCustoMedio",
     "Na devolução de venda, entrada de produtos ou entrada via doc. próprio, manter o preço de custo e preço médio "
     "anterior.",
     abaPrecoCusto, F::Paracad, "DEVOLUCAOMANTERPRECOCUSTOMEDIO", T::SN},
    {"edtOperacaoPadrao", "Operação padrão de venda dentro da UF", abaPrecoCusto, F::Parafat, "CODOPERPADRAO",
     T::Texto},
    {"cmbOperacaoPadrao", "", abaPrecoCusto, F::Parafat, "DESCOPERPADRAO", T::Texto},
    // Sugestão de Venda
    {"FormulaPV", "Fórmula Preço de Sugestão", abaSugestaoVenda, F::Parafat, "FORMULAPV", T::Maiusculo},
    {"AtualizarPV", "Ao entrar Com NF de Compra, o Preço de Venda:", abaSugestaoVenda, F::Parafat, "ATUALIZARPV",
     T::IndiceTexto},
    {"lbGravaVenda", "Tipos de Operação que não gravarão Preço Venda", abaSugestaoVenda, F::Paratlm, "GRAVAVENDA",
     T::Particular},
    {"cbApenasLucro", "Apenas com Lucro/Markup", abaSugestaoVenda, F::Parafat, "ATUALIZAPVLUCRO", T::SN},
    {"chkCalcPcoMarkup", "Calcular preço de venda usando o % Markup do cadastro de produto", abaSugestaoVenda,
     F::Parafat, "CALCULAPRECOMARKUP", T::UmZero},
    {"chkCalculaLucroAlterarSugestao", "Calcular lucro(%) ao alterar a sugestão", abaSugestaoVenda, F::Parafat,
     "CALCULALUCROALTERARSUGESTAO", T::UmZero},
    {"rgpMostraReferencia", "Incluir referência na descrição:", abaSugestaoVenda, F::Parafat, "EXIBE_REF_PROD",
     T::Particular},
    // Cad. Produtos
    {"RepetirRef", "Repetir Referência", abaCadProdutos, F::Parafat, "REPETIRREF", T::SN, {}, -1, true},
    {"RepetirRefFabric", "Repetir Referência do Fabricante", abaCadProdutos, F::Parafat, "REPETIRREFFABRIC", T::SN},
    {"CalcTxLucro", "Calcular Margem de Lucro", abaCadProdutos, F::Parafat, "CALCTXLUCRO", T::SN, {}, -1, true},
    {"CalcPrecoVenda", "Calc. Preço de Venda no Cadastro Produtos", abaCadProdutos, F::Parafat, "CALCPRECOVENDA",
     T::SN, {}, -1, true},
    {"MostraProdMens", "Não mostrar código do produto nas mensagens tributárias em dados adicionais da NF-e",
     abaCadProdutos, F::Parafat, "MENSPROD", T::Marca, "N|", -1, true},
    {"UsaDolar", "Utiliza Preços em Dólar", abaCadProdutos, F::Paracad, "CODMOEDADOLAR", T::Marca, "02|01"},
    {"AceitaCustoZero", "Aceita Produto com Custo Zero", abaCadProdutos, F::Parafat, "ACEITACUSTOZERO", T::SN},
    {"chkProdFracionado", "Controla venda de produto fracionado", abaCadProdutos, F::Parafat,
     "CONTROLAPRODUTOFRACIONADO", T::SN},
    {"ChkImportaCFOP", "Informar CFOP padrão no cadastro de produtos para importação de PDV para NF", abaCadProdutos,
     F::Paranf, "IMPORTACFOPORCPDV", T::SN},
    {"ChkExibiFotoProdutoPesquisa", "Exibir foto dos produtos na tela de pesquisa", abaCadProdutos, F::Paracad,
     "PESQUISAMOSTRAFOTOPROD", T::SN},
    {"DecimaisPrecosProduto", "Decimais nos preços................................", abaCadProdutos, F::Parafat,
     "DECIMAISPRECOSPRODUTO", T::Numero},
    {"Decimaisprecocusto", "Decimais nos preços de Custo.................", abaCadProdutos, F::Paracad,
     "DECIMAISPRECOCUSTO", T::Inteiro},
    {"SegundaMoeda", "Rótulo Moeda Secundária", abaCadProdutos, F::Parafat, "NOMESEGUNDAMOEDA", T::Texto},
    {"PrecoProduto1", "Preço de Venda 1", abaCadProdutos, F::Parafat, "PRECOPRODUTO1", T::IndiceTexto},
    {"PrecoProduto2", "Preço de Venda 2", abaCadProdutos, F::Parafat, "PRECOPRODUTO2", T::IndiceTexto},
    {"PrecoProduto3", "Preço de Venda 3", abaCadProdutos, F::Parafat, "PRECOPRODUTO3", T::IndiceTexto},
    {"PrecoProduto4", "Preço de Venda 4", abaCadProdutos, F::Parafat, "PRECOPRODUTO4", T::IndiceTexto},
    {"CalcPVMedioCusto", "Ao Calcular Preço de Venda Usar", abaCadProdutos, F::Paracad, "CALCPVMEDIOCUSTO", T::Letras,
     "NSU", 2},
    {"CustoInt", "Preço custo integrado (Mudando no cadastro de produto mudará em todas as filiais)", abaCadProdutos,
     F::Parafat, "PRECOCUSTOINT", T::Letras, "SN", 1},
    {"rgbDescontoMaximoGrupo", " Ao ultrapassar desconto máximo por grupo ", abaCadProdutos, F::Parafat,
     "ULTRAPASSARDESCONTOMAXIMOGRUPO", T::Indice},
    {"rdgDescontoAtacado", "Desconto Atacado ", abaCadProdutos, F::Parafat, "DESCONTOATACADO", T::Indice},
    {"chkOrcamento", "Orçamento", abaCadProdutos, F::Parafat, "UTILIZAR_DESC_ATC_ORCAMENTO", T::UmZero},
    {"chkPreVenda", "Pré-venda", abaCadProdutos, F::Parafat, "UTILIZAR_DESC_ATC_PREVENDA", T::UmZero},
    {"chkNFe", "Emissão NF-e", abaCadProdutos, F::Parafat, "UTILIZAR_DESC_ATC_NFE", T::UmZero},
    {"chkNFCe", "Emissão NFC-e", abaCadProdutos, F::Parafat, "UTILIZAR_DESC_ATC_NFCE", T::UmZero},
    {"cmbComissaoEscalonada", " Comissão escalonada ", abaCadProdutos, F::Parafat, "TIPO_COMISSAO_ESCALONADA",
     T::Particular},
    // Lotes
    {"ControleLote", "Controle de lote", abaLotes, F::Parafat, "CONTROLELOTE", T::SN},
    {"ConfLoteSaida", " Seleção de Lote na Emissão de NF e no DAV de forma ", abaLotes, F::Parafat, "CONFLOTESAIDA",
     T::Indice},
    {"ExisteLoteVenda", " Caso não exista lote cadastrado  (Apenas para saida)", abaLotes, F::Parafat,
     "AVISANAOEXISTELOTE", T::Indice},
    {"rdgControleLotePDV", " Seleção de Lote no PDV de forma ", abaLotes, F::Parafat, "BAIXALOTEAUTOMATICOPDV",
     T::Letras, "SN", 1},
    {"FabricLote", "Obriga informar fabricante do lote na entrada produtos", abaLotes, F::Paratlm,
     "OBRIGAFABRICANTELOTE", T::SN},
    {"chkUtilizaPcoVdaLote", "Utiliza preço de venda por lote", abaLotes, F::Parafat, "UTILIZAPCOVDALOTE", T::SN, {},
     -1, true},
    // Outros
    {"Codigo", "Código", abaOutros, F::Parapesq, "", T::Particular},
    {"Referencia", "Referência", abaOutros, F::Parapesq, "", T::Particular},
    {"Fabricante", "Ref. Fabric.", abaOutros, F::Parapesq, "", T::Particular},
    {"GridRefRep", "Mostrar Grid p/ ref. repetidas", abaOutros, F::Parapesq, "GRIDREFREP", T::SN},
    {"ControleSerie", "Controle de série", abaOutros, F::Parafat, "CONTROLESERIE", T::SN},
    {"TamSer", "Tamanho Serial", abaOutros, F::Parafat, "TAMANHOSERIAL", T::Inteiro},
    {"DataGarantia", "Data de garantia", abaOutros, F::Parafat, "DATAGARANTIA", T::SN, {}, -1, true},
    {"CodTVenda", "TV Pós-Pago:", abaOutros, F::Paracad, "TIPOVENDAPOSPG", T::Texto},
    {"ControleReceituario", "Controle de Receituário", abaOutros, F::Parafat, "CONTROLERECEITUARIO", T::SN},
    {"ckVendeAgrotoxicos", "Vende Agrotóxicos", abaOutros, F::Parafat, "VENDEAGROTOXICOS", T::SN},
    {"ckSelfColor", "Usa integração SelfColor", abaOutros, F::Parafat, "USAINTEGRACAOSELFCOLOR", T::UmZero},
    {"ckShotColor", "Usa integração ShotColor", abaOutros, F::Parafat, "USAINTEGRACAOSHOTCOLOR", T::UmZero},
    {"ChecaLimiteCliente", "Limite de crédito do cliente nos pedidos - se ultrapassar", abaOutros, F::Parafat,
     "CHECALIMITECLIENTE", T::Letras, "NSP", -1},
    {"AbrirComboFiliais", "Abrir Lista de Filiais", abaOutros, F::Paracad, "ABRIRCOMBOFILIAIS", T::SN},
    {"NumerarTransfAuto", "Numerar automaticamente a transf. de estoque", abaOutros, F::Parafat, "NUMERARTRANSFAUTO",
     T::SN},
    {"CkRepeteDocTransf", "Permite mais de uma Transf com o Mesmo Doc.", abaOutros, F::Paratlm, "REPETEDOCTRANSF",
     T::SN},
    {"CkNopForaUF", "Não Permitir CFOP Inválido", abaOutros, F::Parafat, "AVISARNOPERRO", T::SN},
    {"HabilitaCamposIntegCondPag", "Integra condição pagto. com caixa rec. simples", abaOutros, F::Paracad,
     "HABILITACAMPOSINTEGCONDPAG", T::SN},
    {"PedirContaCxaF9Pdv", "Pedir conta caixa vendas a prazo (F9)", abaOutros, F::Parafat, "PEDIRCONTACXAF9PDV",
     T::SN},
    {"ChkNaoPermiteLoteValDiferente",
     "Não permitir informar um lote já existente com data de fabricação e validade diferentes na Entrada de NF e "
     "digitação de inventário.",
     abaOutros, F::Parafat, "NAOPERMITELOTEVALDIFERENTE", T::SN},
    {"UtilizaAmbientes", "Utiliza Ambientes", abaOutros, F::Paradivemp, "UTILIZAAMBIENTES", T::UmZero},
    {"edtDiasBloqCancelamento", "Bloqueia cancelamento de faturamento após", abaOutros, F::Parafat,
     "DIASBLOQUEIOCANCELAMENTO", T::Inteiro},
    {"chkValidaFormaPgto", "Validar forma de pagamento vinculada ao prazo de pagamento", abaOutros, F::Paradiv,
     "VALIDAFORMAPGTOVINCULADAAOPRAZO", T::UmZero},
    {"DtBloqueio", "Bloquear movimentações de produto com data igual ou inferior a", abaOutros, F::Parafat,
     "DT_MOVBLOQUEIO", T::Particular, {}, -1, true},
    {"cbUsaLC", "Usar Liberação de Crédito", abaOutros, F::Paratlm, "USAFICHACADASTRAL", T::SN},
    {"CodTpVendaInterior", "Tipo de Venda para Interior..............:", abaOutros, F::Paratlm, "TIPOVENDAINTERIOR",
     T::Texto},
    {"CodTpVendaOutras", "Tipo de Venda para Outras Saídas..:", abaOutros, F::Paratlm, "TIPOVENDAOUTRAS", T::Texto},
    {"rdgReceitasOftalmologicas", "Gravar receitas oftalmológicas em ", abaOutros, F::Paracad, "GRAVARRECEITAS",
     T::Letras, "CP", 1},
    {"chkUsarPreviewFastReport", "Utilizar visualização de impressão no Fast Report", abaOutros, F::Parafat,
     "USARPREVIEWFASTREPORT", T::SN},
    {"ckREDF", "Utilizar REDF - Registro Eletrônico de Documento Fiscal", abaOutros, F::Paranf, "UTILIZAREDF",
     T::Particular},
    {"ckbUsaConcCartao", "Solicitar códigos de autorização de vendas com cartão", abaOutros, F::Propria,
     "USACONCILIACAOCARTAO", T::Particular},
    {"ckbObrigaPDV", "Obrigar preenchimento no PDV/PV", abaOutros, F::Propria, "OBRIGACODAUTORIZACAOPDV",
     T::Particular},
    {"edtCaminhoVersoes", "Caminho de novas versões  ", abaOutros, F::Propria, "CAMINHOVERSOES", T::Particular},
    {"ControleGrade", "Controle de Grade", abaOutros, F::Parafat, "CONTROLEGRADE", T::SN},
    {"rdgOrdenaGradePor", "Ordena Grade por", abaOutros, F::Parafat, "ORDEMEXIBICAOGRADE", T::Indice},
    {"ConfGradeEntNF", "Grade Composta na Entrada de NF", abaOutros, F::Parafat, "CONFGRADEENTNF", T::Indice},
    // Cliente
    {"GeraNFClienteAv", "Gerar NF p/ Cliente não cadastrado", abaCliente, F::Parafat, "GERANFCLIENTEAV", T::Letras,
     "SN", 1},
    {"ClienteAv", "Código de Cliente Avulso", abaCliente, F::Parafat, "CLIENTEAV", T::Particular},
    {"ValidadeCadastro", "Validade Padrão de Cadastro", abaCliente, F::Paratlm, "VALIDADECADASTRO", T::Numero},
    {"ExibeFichaCadastralCliente", "Exibir ficha cadastral no cadastro de clientes", abaCliente, F::Paratlm,
     "EXIBEFICHACADASTRALCLIENTE", T::SN},
    // Notas Fiscais
    {"DecimaisQtdeEnt", "Na quantidade dos produtos.................................", abaNotasFiscais, F::Parafat,
     "DECIMAISQTDEENT", T::Numero},
    {"DecimaisVlrEnt", "No preço/desconto valor unitário........................", abaNotasFiscais, F::Parafat,
     "DECIMAISVLRENT", T::Numero},
    {"DecimaisPrecoDigNf", "Decimais no preço produto Dig/Emissão NF..........", abaNotasFiscais, F::Parafat,
     "DECIMAISPRECODIGNF", T::Numero},
    {"DECIMAISQTDEDIGNF", "Decimais na qtd. produtos Dig/Emissão NF.........", abaNotasFiscais, F::Paratlm,
     "DECIMAISQTDEDIGNF", T::Numero},
    {"PesoPorNota", "Peso dos produtos ao emitir a NF", abaNotasFiscais, F::Parafat, "PESOPORNOTA", T::Indice},
    {"TipoTotalPedidos", "Tipo Totalização Automática de Pedidos", abaNotasFiscais, F::Parafat, "TIPOTOTALPEDIDOS",
     T::Letras, "PO", 1},
    {"GravaPrincipalFornecEntProd", "Substituir fornecedor do produto na entrada de NF", abaNotasFiscais, F::Parafat,
     "GRAVAPRINCIPALFORNECENTPROD", T::Letras, "SPN", -1},
    {"CBEtiquetaVolume", "Usa impressão etiqueta de volume", abaNotasFiscais, F::Paracad, "IMPRIMEETIQUETAVOLUME",
     T::SN},
    {"EVenda", "Venda", abaNotasFiscais, F::Paracad, "RAVEETIQUETAVENDA", T::Particular},
    {"EDevTrans", "Devolução/Transferência", abaNotasFiscais, F::Paracad, "RAVEETIQUETADEVTRANS", T::Particular},
    {"ChkGeraCxaTodasNFVarPed", "Gerar caixa para o valor total de todas as NF's", abaNotasFiscais, F::Paratlm,
     "GERACXATODASNFVARPED", T::SN},
    {"ChkGerarCtaCxaPgtoVista", "Gerar conta caixa com prazo '000' à vista.", abaNotasFiscais, F::Paranf,
     "GERARCTACXAPGTOVISTA", T::SN},
    {"cbxDtRetroativa",
     "Permitir data de vencimento do receber com data retroativa à data de emissão da nota fiscal", abaNotasFiscais,
     F::Paranf, "PERMITEDATARECEBERRETROATIVA", T::SN},
    {"Considera3descricoesProd", "Considerar as 3 descrições do produto na impressão", abaNotasFiscais, F::Paranf,
     "PRODUTO3DESCRICOES", T::SN},
    {"rdgDefinirPadraoAltItens",
     "Definir padrão da opção \"Alterar informações dos itens\" na NF (Importação de PDV/Orçamento)  e Emissão de "
     "vários pedidos:",
     abaNotasFiscais, F::Paradiv, "PADRAOALTINFOITENSNF", T::Particular},
    {"chkExibirVlrImpostosDanfe",
     "Exibir os valores dos impostos (PIS, COFINS, CSLL, IRRF, ISS, INSS) nos dados adicionais.", abaNotasFiscais,
     F::Paranf, "EXIBIRVALORESIMPOSTOSDANFE", T::UmZero},
    // Integração B2B
    {"cbUtilizaB2B", "Utiliza integração B2B.", abaIntegracaoB2B, F::Paradiv, "UTILIZAINTEGRACAOB2B", T::UmZero},
    // Preço de Custo Sem Imp. Recuperáveis
    {"memFormulaPC_LR", "Fórmula Preço de Custo para Lucro Real", abaPrecoSemImposto, F::Parafat,
     "PRECOCUSTOLUCROREAL", T::Maiusculo, {}, -1, true},
    {"memFormulaPC_LP", "Fórmula Preço de Custo para Lucro Presumido", abaPrecoSemImposto, F::Parafat,
     "PRECOCUSTOLUCROPRESUMIDO", T::Maiusculo, {}, -1, true},
};

}  // namespace

// An entry's Aba indexes this list directly. ControleLote, for instance, has abaLotes, which
// counts up from abaGerais = 0 to 4, and item 4 here is "Lotes". Adding, removing or moving a tab
// therefore means changing TAba, QuantidadeAbas and this list together, or the titles after the
// change name the wrong tab. The compiler checks none of this: the result is a plain QStringList,
// and its length of 10 is not compared with QuantidadeAbas here.
QStringList LegendasAbas()
{
    // Order and count must follow TAba, from abaGerais first to abaPrecoSemImposto last. Rows
    // refer to a tab by number, so rewording a title breaks no row. The third title has two spaces
    // between "de" and "Venda", so an exact comparison with a single-spaced text fails.
    // QStringLiteral keeps the characters in the program's constant data, so each call builds only
    // the list around them.
    return {QStringLiteral("Gerais"),
            QStringLiteral("Preço de Custo"),
            QStringLiteral("Sugestão de  Venda"),
            QStringLiteral("Cad. Produtos"),
            QStringLiteral("Lotes"),
            QStringLiteral("Outros"),
            QStringLiteral("Cliente"),
            QStringLiteral("Notas Fiscais"),
            QStringLiteral("Integração B2B"),
            QStringLiteral("Preço de Custo Sem Imp. Recuperáveis")};
}

// Gives a view over the table without copying it. The span points at an array with static storage,
// and the string_views inside it at string literals, so both stay valid until the program ends;
// the caller may keep pointers to entries but must not free them. Aba never falls from one entry
// to the next, so a caller can start a new group whenever it changes. Entries with an empty Coluna
// are all of type Particular, so the type must be tested before a column name goes into a query.
std::span<const TParametro> Parametros()
{
    // The array converts to the span together with its length, so a row added to the table is
    // included with no count to maintain. A row may leave out its trailing fields and then has
    // Codigos empty, Outro -1 and SoSeExiste false. They are positional, so a row that needs only
    // SoSeExiste must spell out the two before it, as RepetirRef does with {}, -1, true. For
    // Letras the codes pair with item positions: TIPONUMREC, with "ND" and 1, means "N" is item 0,
    // "D" is item 1 and another value falls back to item 1.
    return catalogoFatLista;
}

// Turns the table's byte views into QString, for control names and captions alike. The bytes must
// be UTF-8: the captions have accented letters, and a Latin-1 conversion would turn each of those
// into two wrong characters. The result is a copy of its own and does not depend on the view
// afterwards. An empty view gives an empty string, so callers need no test first. T::Texto in the
// table is an enumerator of TTipo and has nothing to do with this function.
QString Texto(std::string_view Utf8)
{
    // The length is passed because a string_view does not promise a terminating zero; without it
    // fromUtf8 would read on to the first zero byte. It counts bytes, not letters: "Código" has 6
    // letters but 7 bytes, since the accented one takes two, and passing 6 would cut off the final
    // "o". The cast turns the unsigned size into the signed type Qt takes, where a negative length
    // would mean reading up to the zero.
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

// Matches the whole name, case included, and compares Controle only: "DecimaisVlrEnt" is found,
// while "DECIMAISVLRENT", the column of the same entry, is not. The pointer leads into the static
// table, so the caller may keep it and must not delete it. A hit does not promise a column:
// "CodBanco" comes back with an empty Coluna. The entry also carries the codes its type needs:
// "UsaDolar" is a Marca with "02|01", so "02" stands for checked and "01" for unchecked.
const TParametro* Parametro(const QString& Controle)
{
    // The scan runs from the top and stops at the first match, so a name repeated further down
    // would still appear in Parametros but never be returned here; names have to stay unique. Each
    // step converts one name into a temporary QString, and a miss does so for every row, so code
    // that handles all parameters should walk the span instead of calling this once per control.
    // The loop variable must stay a reference: its address is returned, and that of a copy would
    // dangle.
    for (const TParametro& p : catalogoFatLista)
        if (Texto(p.Controle) == Controle)
            return &p;
    // Reached for an unknown or misspelt name, and for an empty one, since no row has an empty
    // Controle. A control renamed on the screen but not in the table ends up here too, so callers
    // must test the result before using it.
    return nullptr;
}

// Takes an entry already found, so a caller coming from the lookup by name must rule out null
// before dereferencing the pointer for this call. The argument has the same name as that lookup
// function and hides it inside the body, so the lookup cannot be called there unqualified. The
// caption is text for the user; the key of an entry remains its Controle.
QString Legenda(const TParametro& Parametro)
{
    // The text comes back as the table has it, untrimmed: the caption of rdgDescontoAtacado ends
    // in a space, that of DecimaisPrecosProduto in a run of dots, and that of cmbOperacaoPadrao is
    // empty. Code that compares or lists captions has to allow for all three.
    return Texto(Parametro.Legenda);
}

}  // namespace catalogoFat
