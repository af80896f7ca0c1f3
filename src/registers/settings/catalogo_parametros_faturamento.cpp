#include "registers/settings/catalogo_parametros_faturamento.h"

namespace catalogoFat {

namespace {

using T = TTipo;

// The list in the order of the screen, tab by tab.
constexpr TParametro catalogoFatLista[] = {
    // Gerais
    {"NumerarPedAuto", "Numerar Ped. Automaticamente (NF)", abaGerais, "PARAFAT", "NUMERARPEDAUTO", T::Letras, "SN", 1},
    {"ValidarEstoque", "Validar Estoque", abaGerais, "PARAFAT", "VALIDARESTOQUE", T::Letras, "SN", 1},
    {"TipoNumRec", "Ao emitir NF, gerar Contas a Receber usando o Nº da:", abaGerais, "PARAFAT", "TIPONUMREC",
     T::Letras, "ND", 1},
    {"LiqDocRec", "Vendas a vista integração com Receber", abaGerais, "PARACAD", "LIQUIDARDOCAVISTAREC", T::Letras,
     "SN2", -1},
    {"ENumerNf", "Número NF Única", abaGerais, "", "", T::Particular},
    {"ENumerNFD", "Número NF Série D", abaGerais, "", "", T::Particular},
    {"EdServico", "Número NF Serviço", abaGerais, "", "", T::Particular},
    {"NumerDp", "Número Duplicata", abaGerais, "PARAFAT", "NUMERDP", T::Inteiro},
    {"TipoDoctoNf", "Tipo de Documento ao Emitir Nota Fiscal ou Duplicata", abaGerais, "PARAFAT", "TIPODOCTONF",
     T::Texto},
    {"TipoDoctoNfServ", "Tipo de Documento ao Emitir Nota Fiscal de Serviço", abaGerais, "PARANF", "TIPODOCTONFS",
     T::Texto},
    {"chManterTipoDoctoPed",
     "Manter o tipo de documento do pedido importado ao emitir nota fiscal (Digitação/Emissão de Notas)", abaGerais,
     "PARAFAT", "MANTERTIPODOCTOPED", T::SN},
    {"TipoDoctoPed", "Tipo de Documento ao Emitir Pedido", abaGerais, "PARAFAT", "TIPODOCTOPED", T::Texto},
    {"EdPortaComunicacao", "Porta de comunicação para envio de emails", abaGerais, "PARACAD", "PORTACOMUNICACAO",
     T::Particular},
    {"chkUsaParamPorFilial", " Definir parâmetros por filial", abaGerais, "PARAFAT", "USAPARAMPORFILIAL", T::UmZero},
    {"CodBanco", "Banco", abaGerais, "", "", T::Particular},
    {"MostraAgencia", "Agência", abaGerais, "", "", T::Particular},
    {"MostraConta", "Conta", abaGerais, "", "", T::Particular},
    {"Carteira", "Carteira", abaGerais, "", "", T::Particular},
    {"Convenio", "Convênio", abaGerais, "", "", T::Particular},
    {"MostraImpress", "Impressora", abaGerais, "", "", T::Particular},
    {"ImpBoletaAposFaturar", "Imprimir boleto bancário após faturar NF", abaGerais, "", "", T::Particular},
    {"TIPOIMPBOLETA", "Tipo de impressão", abaGerais, "", "", T::Particular},
    {"ImpBoletaPP", "Tipo de boleto a imprimir", abaGerais, "", "", T::Particular},
    {"BoxAgruparBoletos", "Agrupar boletos na impressão", abaGerais, "", "", T::Particular},
    {"RgMensagem", "Mensagem a emitir no boleto laser", abaGerais, "", "", T::Particular},
    {"CtaCxaVdVista", "Para vendas a vista, se gerar caixa, usar a conta", abaGerais, "PARAFAT", "CTACXAVDVISTA",
     T::Texto},
    {"CtaCxaVdPre", "Para cheques a vista, se gerar caixa, usar a conta", abaGerais, "PARAFAT", "CTACXAVDPRE",
     T::Texto},
    // Preço de Custo
    {"FormulaPC", "Fórmula Preço de Custo", abaPrecoCusto, "PARAFAT", "FORMULAPC", T::Particular},
    {"AtualizarPC", "Atualiza Preço de Custo ao Entrar Com NF", abaPrecoCusto, "PARAFAT", "ATUALIZARPC", T::SN},
    {"RetCustoAntNF", "Retornar custo anterior ao excluir uma NF", abaPrecoCusto, "PARACAD", "RETCUSTOANTNF",
     T::Indice},
    {"LBGravaCusto", "Tipo(s) de Operação que não gravarão custo.", abaPrecoCusto, "PARAFAT", "GRAVACUSTO",
     T::Particular},
    {"ChkDevolucaoManterPrecoCustoMedio",
     "Na devolução de venda, entrada de produtos ou entrada via doc. próprio, manter o preço de custo e preço médio "
     "anterior.",
     abaPrecoCusto, "PARACAD", "DEVOLUCAOMANTERPRECOCUSTOMEDIO", T::SN},
    {"edtOperacaoPadrao", "Operação padrão de venda dentro da UF", abaPrecoCusto, "PARAFAT", "CODOPERPADRAO",
     T::Texto},
    {"cmbOperacaoPadrao", "", abaPrecoCusto, "PARAFAT", "DESCOPERPADRAO", T::Texto},
    // Sugestão de Venda
    {"FormulaPV", "Fórmula Preço de Sugestão", abaSugestaoVenda, "PARAFAT", "FORMULAPV", T::Maiusculo},
    {"AtualizarPV", "Ao entrar Com NF de Compra, o Preço de Venda:", abaSugestaoVenda, "PARAFAT", "ATUALIZARPV",
     T::IndiceTexto},
    {"lbGravaVenda", "Tipos de Operação que não gravarão Preço Venda", abaSugestaoVenda, "PARATLM", "GRAVAVENDA",
     T::Particular},
    {"cbApenasLucro", "Apenas com Lucro/Markup", abaSugestaoVenda, "PARAFAT", "ATUALIZAPVLUCRO", T::SN},
    {"chkCalcPcoMarkup", "Calcular preço de venda usando o % Markup do cadastro de produto", abaSugestaoVenda,
     "PARAFAT", "CALCULAPRECOMARKUP", T::UmZero},
    {"chkCalculaLucroAlterarSugestao", "Calcular lucro(%) ao alterar a sugestão", abaSugestaoVenda, "PARAFAT",
     "CALCULALUCROALTERARSUGESTAO", T::UmZero},
    {"rgpMostraReferencia", "Incluir referência na descrição:", abaSugestaoVenda, "PARAFAT", "EXIBE_REF_PROD",
     T::Particular},
    // Cad. Produtos
    {"RepetirRef", "Repetir Referência", abaCadProdutos, "PARAFAT", "REPETIRREF", T::SN, {}, -1, true},
    {"RepetirRefFabric", "Repetir Referência do Fabricante", abaCadProdutos, "PARAFAT", "REPETIRREFFABRIC", T::SN},
    {"CalcTxLucro", "Calcular Margem de Lucro", abaCadProdutos, "PARAFAT", "CALCTXLUCRO", T::SN, {}, -1, true},
    {"CalcPrecoVenda", "Calc. Preço de Venda no Cadastro Produtos", abaCadProdutos, "PARAFAT", "CALCPRECOVENDA",
     T::SN, {}, -1, true},
    {"MostraProdMens", "Não mostrar código do produto nas mensagens tributárias em dados adicionais da NF-e",
     abaCadProdutos, "PARAFAT", "MENSPROD", T::Marca, "N|", -1, true},
    {"UsaDolar", "Utiliza Preços em Dólar", abaCadProdutos, "PARACAD", "CODMOEDADOLAR", T::Marca, "02|01"},
    {"AceitaCustoZero", "Aceita Produto com Custo Zero", abaCadProdutos, "PARAFAT", "ACEITACUSTOZERO", T::SN},
    {"chkProdFracionado", "Controla venda de produto fracionado", abaCadProdutos, "PARAFAT",
     "CONTROLAPRODUTOFRACIONADO", T::SN},
    {"ChkImportaCFOP", "Informar CFOP padrão no cadastro de produtos para importação de PDV para NF", abaCadProdutos,
     "PARANF", "IMPORTACFOPORCPDV", T::SN},
    {"ChkExibiFotoProdutoPesquisa", "Exibir foto dos produtos na tela de pesquisa", abaCadProdutos, "PARACAD",
     "PESQUISAMOSTRAFOTOPROD", T::SN},
    {"DecimaisPrecosProduto", "Decimais nos preços................................", abaCadProdutos, "PARAFAT",
     "DECIMAISPRECOSPRODUTO", T::Numero},
    {"Decimaisprecocusto", "Decimais nos preços de Custo.................", abaCadProdutos, "PARACAD",
     "DECIMAISPRECOCUSTO", T::Inteiro},
    {"SegundaMoeda", "Rótulo Moeda Secundária", abaCadProdutos, "PARAFAT", "NOMESEGUNDAMOEDA", T::Texto},
    {"PrecoProduto1", "Preço de Venda 1", abaCadProdutos, "PARAFAT", "PRECOPRODUTO1", T::IndiceTexto},
    {"PrecoProduto2", "Preço de Venda 2", abaCadProdutos, "PARAFAT", "PRECOPRODUTO2", T::IndiceTexto},
    {"PrecoProduto3", "Preço de Venda 3", abaCadProdutos, "PARAFAT", "PRECOPRODUTO3", T::IndiceTexto},
    {"PrecoProduto4", "Preço de Venda 4", abaCadProdutos, "PARAFAT", "PRECOPRODUTO4", T::IndiceTexto},
    {"CalcPVMedioCusto", "Ao Calcular Preço de Venda Usar", abaCadProdutos, "PARACAD", "CALCPVMEDIOCUSTO", T::Letras,
     "NSU", 2},
    {"CustoInt", "Preço custo integrado (Mudando no cadastro de produto mudará em todas as filiais)", abaCadProdutos,
     "PARAFAT", "PRECOCUSTOINT", T::Letras, "SN", 1},
    {"rgbDescontoMaximoGrupo", " Ao ultrapassar desconto máximo por grupo ", abaCadProdutos, "PARAFAT",
     "ULTRAPASSARDESCONTOMAXIMOGRUPO", T::Indice},
    {"rdgDescontoAtacado", "Desconto Atacado ", abaCadProdutos, "PARAFAT", "DESCONTOATACADO", T::Indice},
    {"chkOrcamento", "Orçamento", abaCadProdutos, "PARAFAT", "UTILIZAR_DESC_ATC_ORCAMENTO", T::UmZero},
    {"chkPreVenda", "Pré-venda", abaCadProdutos, "PARAFAT", "UTILIZAR_DESC_ATC_PREVENDA", T::UmZero},
    {"chkNFe", "Emissão NF-e", abaCadProdutos, "PARAFAT", "UTILIZAR_DESC_ATC_NFE", T::UmZero},
    {"chkNFCe", "Emissão NFC-e", abaCadProdutos, "PARAFAT", "UTILIZAR_DESC_ATC_NFCE", T::UmZero},
    {"cmbComissaoEscalonada", " Comissão escalonada ", abaCadProdutos, "PARAFAT", "TIPO_COMISSAO_ESCALONADA",
     T::Particular},
    // Lotes
    {"ControleLote", "Controle de lote", abaLotes, "PARAFAT", "CONTROLELOTE", T::SN},
    {"ConfLoteSaida", " Seleção de Lote na Emissão de NF e no DAV de forma ", abaLotes, "PARAFAT", "CONFLOTESAIDA",
     T::Indice},
    {"ExisteLoteVenda", " Caso não exista lote cadastrado  (Apenas para saida)", abaLotes, "PARAFAT",
     "AVISANAOEXISTELOTE", T::Indice},
    {"rdgControleLotePDV", " Seleção de Lote no PDV de forma ", abaLotes, "PARAFAT", "BAIXALOTEAUTOMATICOPDV",
     T::Letras, "SN", 1},
    {"FabricLote", "Obriga informar fabricante do lote na entrada produtos", abaLotes, "PARATLM",
     "OBRIGAFABRICANTELOTE", T::SN},
    {"chkUtilizaPcoVdaLote", "Utiliza preço de venda por lote", abaLotes, "PARAFAT", "UTILIZAPCOVDALOTE", T::SN, {},
     -1, true},
    // Outros
    {"Codigo", "Código", abaOutros, "PARAPESQ", "", T::Particular},
    {"Referencia", "Referência", abaOutros, "PARAPESQ", "", T::Particular},
    {"Fabricante", "Ref. Fabric.", abaOutros, "PARAPESQ", "", T::Particular},
    {"GridRefRep", "Mostrar Grid p/ ref. repetidas", abaOutros, "PARAPESQ", "GRIDREFREP", T::SN},
    {"ControleSerie", "Controle de série", abaOutros, "PARAFAT", "CONTROLESERIE", T::SN},
    {"TamSer", "Tamanho Serial", abaOutros, "PARAFAT", "TAMANHOSERIAL", T::Inteiro},
    {"DataGarantia", "Data de garantia", abaOutros, "PARAFAT", "DATAGARANTIA", T::SN, {}, -1, true},
    {"CodTVenda", "TV Pós-Pago:", abaOutros, "PARACAD", "TIPOVENDAPOSPG", T::Texto},
    {"ControleReceituario", "Controle de Receituário", abaOutros, "PARAFAT", "CONTROLERECEITUARIO", T::SN},
    {"ckVendeAgrotoxicos", "Vende Agrotóxicos", abaOutros, "PARAFAT", "VENDEAGROTOXICOS", T::SN},
    {"ckSelfColor", "Usa integração SelfColor", abaOutros, "PARAFAT", "USAINTEGRACAOSELFCOLOR", T::UmZero},
    {"ckShotColor", "Usa integração ShotColor", abaOutros, "PARAFAT", "USAINTEGRACAOSHOTCOLOR", T::UmZero},
    {"ChecaLimiteCliente", "Limite de crédito do cliente nos pedidos - se ultrapassar", abaOutros, "PARAFAT",
     "CHECALIMITECLIENTE", T::Letras, "NSP", -1},
    {"AbrirComboFiliais", "Abrir Lista de Filiais", abaOutros, "PARACAD", "ABRIRCOMBOFILIAIS", T::SN},
    {"NumerarTransfAuto", "Numerar automaticamente a transf. de estoque", abaOutros, "PARAFAT", "NUMERARTRANSFAUTO",
     T::SN},
    {"CkRepeteDocTransf", "Permite mais de uma Transf com o Mesmo Doc.", abaOutros, "PARATLM", "REPETEDOCTRANSF",
     T::SN},
    {"CkNopForaUF", "Não Permitir CFOP Inválido", abaOutros, "PARAFAT", "AVISARNOPERRO", T::SN},
    {"HabilitaCamposIntegCondPag", "Integra condição pagto. com caixa rec. simples", abaOutros, "PARACAD",
     "HABILITACAMPOSINTEGCONDPAG", T::SN},
    {"PedirContaCxaF9Pdv", "Pedir conta caixa vendas a prazo (F9)", abaOutros, "PARAFAT", "PEDIRCONTACXAF9PDV",
     T::SN},
    {"ChkNaoPermiteLoteValDiferente",
     "Não permitir informar um lote já existente com data de fabricação e validade diferentes na Entrada de NF e "
     "digitação de inventário.",
     abaOutros, "PARAFAT", "NAOPERMITELOTEVALDIFERENTE", T::SN},
    {"UtilizaAmbientes", "Utiliza Ambientes", abaOutros, "PARADIVEMP", "UTILIZAAMBIENTES", T::UmZero},
    {"edtDiasBloqCancelamento", "Bloqueia cancelamento de faturamento após", abaOutros, "PARAFAT",
     "DIASBLOQUEIOCANCELAMENTO", T::Inteiro},
    {"chkValidaFormaPgto", "Validar forma de pagamento vinculada ao prazo de pagamento", abaOutros, "PARADIV",
     "VALIDAFORMAPGTOVINCULADAAOPRAZO", T::UmZero},
    {"DtBloqueio", "Bloquear movimentações de produto com data igual ou inferior a", abaOutros, "PARAFAT",
     "DT_MOVBLOQUEIO", T::Particular, {}, -1, true},
    {"cbUsaLC", "Usar Liberação de Crédito", abaOutros, "PARATLM", "USAFICHACADASTRAL", T::SN},
    {"CodTpVendaInterior", "Tipo de Venda para Interior..............:", abaOutros, "PARATLM", "TIPOVENDAINTERIOR",
     T::Texto},
    {"CodTpVendaOutras", "Tipo de Venda para Outras Saídas..:", abaOutros, "PARATLM", "TIPOVENDAOUTRAS", T::Texto},
    {"rdgReceitasOftalmologicas", "Gravar receitas oftalmológicas em ", abaOutros, "PARACAD", "GRAVARRECEITAS",
     T::Letras, "CP", 1},
    {"chkUsarPreviewFastReport", "Utilizar visualização de impressão no Fast Report", abaOutros, "PARAFAT",
     "USARPREVIEWFASTREPORT", T::SN},
    {"ckREDF", "Utilizar REDF - Registro Eletrônico de Documento Fiscal", abaOutros, "PARANF", "UTILIZAREDF",
     T::Particular},
    {"ckbUsaConcCartao", "Solicitar códigos de autorização de vendas com cartão", abaOutros, "PARAMECF",
     "USACONCILIACAOCARTAO", T::Particular},
    {"ckbObrigaPDV", "Obrigar preenchimento no PDV/PV", abaOutros, "PARAPDV", "OBRIGACODAUTORIZACAOPDV",
     T::Particular},
    {"edtCaminhoVersoes", "Caminho de novas versões  ", abaOutros, "VERSOESCAB", "CAMINHOVERSOES", T::Particular},
    {"ControleGrade", "Controle de Grade", abaOutros, "PARAFAT", "CONTROLEGRADE", T::SN},
    {"rdgOrdenaGradePor", "Ordena Grade por", abaOutros, "PARAFAT", "ORDEMEXIBICAOGRADE", T::Indice},
    {"ConfGradeEntNF", "Grade Composta na Entrada de NF", abaOutros, "PARAFAT", "CONFGRADEENTNF", T::Indice},
    // Cliente
    {"GeraNFClienteAv", "Gerar NF p/ Cliente não cadastrado", abaCliente, "PARAFAT", "GERANFCLIENTEAV", T::Letras,
     "SN", 1},
    {"ClienteAv", "Código de Cliente Avulso", abaCliente, "PARAFAT", "CLIENTEAV", T::Particular},
    {"ValidadeCadastro", "Validade Padrão de Cadastro", abaCliente, "PARATLM", "VALIDADECADASTRO", T::Numero},
    {"ExibeFichaCadastralCliente", "Exibir ficha cadastral no cadastro de clientes", abaCliente, "PARATLM",
     "EXIBEFICHACADASTRALCLIENTE", T::SN},
    // Notas Fiscais
    {"DecimaisQtdeEnt", "Na quantidade dos produtos.................................", abaNotasFiscais, "PARAFAT",
     "DECIMAISQTDEENT", T::Numero},
    {"DecimaisVlrEnt", "No preço/desconto valor unitário........................", abaNotasFiscais, "PARAFAT",
     "DECIMAISVLRENT", T::Numero},
    {"DecimaisPrecoDigNf", "Decimais no preço produto Dig/Emissão NF..........", abaNotasFiscais, "PARAFAT",
     "DECIMAISPRECODIGNF", T::Numero},
    {"DECIMAISQTDEDIGNF", "Decimais na qtd. produtos Dig/Emissão NF.........", abaNotasFiscais, "PARATLM",
     "DECIMAISQTDEDIGNF", T::Numero},
    {"PesoPorNota", "Peso dos produtos ao emitir a NF", abaNotasFiscais, "PARAFAT", "PESOPORNOTA", T::Indice},
    {"TipoTotalPedidos", "Tipo Totalização Automática de Pedidos", abaNotasFiscais, "PARAFAT", "TIPOTOTALPEDIDOS",
     T::Letras, "PO", 1},
    {"GravaPrincipalFornecEntProd", "Substituir fornecedor do produto na entrada de NF", abaNotasFiscais, "PARAFAT",
     "GRAVAPRINCIPALFORNECENTPROD", T::Letras, "SPN", -1},
    {"CBEtiquetaVolume", "Usa impressão etiqueta de volume", abaNotasFiscais, "PARACAD", "IMPRIMEETIQUETAVOLUME",
     T::SN},
    {"EVenda", "Venda", abaNotasFiscais, "PARACAD", "RAVEETIQUETAVENDA", T::Particular},
    {"EDevTrans", "Devolução/Transferência", abaNotasFiscais, "PARACAD", "RAVEETIQUETADEVTRANS", T::Particular},
    {"ChkGeraCxaTodasNFVarPed", "Gerar caixa para o valor total de todas as NF's", abaNotasFiscais, "PARATLM",
     "GERACXATODASNFVARPED", T::SN},
    {"ChkGerarCtaCxaPgtoVista", "Gerar conta caixa com prazo '000' à vista.", abaNotasFiscais, "PARANF",
     "GERARCTACXAPGTOVISTA", T::SN},
    {"cbxDtRetroativa",
     "Permitir data de vencimento do receber com data retroativa à data de emissão da nota fiscal", abaNotasFiscais,
     "PARANF", "PERMITEDATARECEBERRETROATIVA", T::SN},
    {"Considera3descricoesProd", "Considerar as 3 descrições do produto na impressão", abaNotasFiscais, "PARANF",
     "PRODUTO3DESCRICOES", T::SN},
    {"rdgDefinirPadraoAltItens",
     "Definir padrão da opção \"Alterar informações dos itens\" na NF (Importação de PDV/Orçamento)  e Emissão de "
     "vários pedidos:",
     abaNotasFiscais, "PARADIV", "PADRAOALTINFOITENSNF", T::Particular},
    {"chkExibirVlrImpostosDanfe",
     "Exibir os valores dos impostos (PIS, COFINS, CSLL, IRRF, ISS, INSS) nos dados adicionais.", abaNotasFiscais,
     "PARANF", "EXIBIRVALORESIMPOSTOSDANFE", T::UmZero},
    // Integração B2B
    {"cbUtilizaB2B", "Utiliza integração B2B.", abaIntegracaoB2B, "PARADIV", "UTILIZAINTEGRACAOB2B", T::UmZero},
    // Preço de Custo Sem Imp. Recuperáveis
    {"memFormulaPC_LR", "Fórmula Preço de Custo para Lucro Real", abaPrecoSemImposto, "PARAFAT",
     "PRECOCUSTOLUCROREAL", T::Maiusculo, {}, -1, true},
    {"memFormulaPC_LP", "Fórmula Preço de Custo para Lucro Presumido", abaPrecoSemImposto, "PARAFAT",
     "PRECOCUSTOLUCROPRESUMIDO", T::Maiusculo, {}, -1, true},
};

}  // namespace

QStringList LegendasAbas()
{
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

std::span<const TParametro> Parametros()
{
    return catalogoFatLista;
}

QString Texto(std::string_view Utf8)
{
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

const TParametro* Parametro(const QString& Controle)
{
    for (const TParametro& p : catalogoFatLista)
        if (Texto(p.Controle) == Controle)
            return &p;
    return nullptr;
}

QString Legenda(const TParametro& Parametro)
{
    return Texto(Parametro.Legenda);
}

}  // namespace catalogoFat
