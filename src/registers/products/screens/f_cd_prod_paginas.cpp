// The pages of the product register: each built from its list of entries
// (montador_cad_prod.h), in rows as the user reads them.
#include "registers/products/screens/f_cd_prod.h"

#include "model/produto/cadastro/screens/fre_fornecedor.h"
#include "model/produto/tabelas/screens/frame_marcas.h"
#include "registers/products/screens/montador_cad_prod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// A tab widget of inner pages, each built by its function, named.
QTabWidget* paginasInternasCadProd(QWidget* Dono, TControlesNomeados& Controles, const QString& Nome,
                                   std::initializer_list<std::pair<const char16_t*, const char16_t*>> Paginas,
                                   const std::function<void(const QString&, QWidget*)>& Montar)
{
    // The tab widget starts empty and is filled page by page. Dono becomes its Qt parent and so
    // its owner, but putting it into a layout is left to the caller, which gets it back at the
    // end.
    auto* abas = new QTabWidget(Dono);
    abas->setObjectName(Nome);
    // Registrar is given only the widget here, without a separate name, so the object name has to
    // be set first. The tab widget is registered before its pages are built, so a page's builder
    // can already ask for it by name.
    Controles.Registrar(abas);
    // The order of the list is the order of the tabs: the first pair gets tab index 0. Each pair
    // holds the page's name, which the code goes by, and then its caption, which the user sees.
    for (const auto& [nome, legenda] : Paginas) {
        // Made without a parent, since addTab takes the page over and makes it a child inside the
        // tab widget. Until that call nothing owns it.
        auto* pagina = new QWidget;
        pagina->setObjectName(QString::fromUtf16(nome));
        // The callback fills the page while it is still outside the tab widget. It gets back the
        // object name just set, so the name the callback compares and the name the page is
        // registered by are the same string.
        Montar(pagina->objectName(), pagina);
        abas->addTab(pagina, QString::fromUtf16(legenda));
        // The page goes into the registry beside the controls on it, so a whole tab can be reached
        // by name too: SubstTributPorUF as well as the table dbgSTPorUF that stands on it.
        Controles.Registrar(pagina);
    }
    return abas;
}

// The frameless panel named Nome of the page, where a frame of its own goes.
QLayout* lugarCadProd(QWidget* Pagina, const QString& Nome)
{
    // findChild searches the whole tree under Pagina and gives null when no widget has the name,
    // so this works only after montarItensCadProd has built the page's entries. The panels asked
    // for here are the empty pairs of '(' and ')' named _marcasCadProd and _fornecedorCadProd.
    auto* lugar = Pagina->findChild<QWidget*>(Nome);
    // The panel has to exist and to have its layout already, because the caller adds a frame
    // straight to what is returned. If the name in the entry list and the name in the call no
    // longer agree, this stops the program where assertions are enabled.
    Q_ASSERT(lugar && lugar->layout());
    return lugar->layout();
}

}  // namespace

// Builds the first page in an order that matters: the entry list creates and registers the plain
// controls, the brand frame is put into the panel the list reserved for it, and only then are
// single controls looked up by name and adjusted. A lookup moved above the list would come before
// its control exists.
QWidget* TFCdProd::montarDadosIniciais()
{
    // The page has no parent and goes back to the caller unowned; the tab widget or layout it is
    // placed in takes it over.
    auto* pagina = new QWidget;
    // An entry '/' ends a row, and '[' with ']' or '(' with ')' enclose what belongs to one group
    // or panel, so each opening mark needs its closing one. The names are the keys the controls
    // are found by and stay exactly as spelled, MostraTipoSevico included. Two pairs are easily
    // mixed up: TipoProd with MostraTipoProd is the production indicator, TipoProduto with
    // MostraTipoProduto the product type.
    montarItensCadProd(
        pagina, controles_,
        {{'r', u"LbCodProd", u"Código"},
         {'E', u"CodProd", u"", 60, 6},
         {'b', u"BtRepetir", u"Repetir", 0, 0, u"Copia dados de um produto para o que esta sendo incluído"},
         {'k', u"Desativado", u"Desativado"},
         {'k', u"ProdBloqueado", u"Bloqueado"},
         {'s', u"btnVideoTrei", u"?", 0, 0, u"Conheça o funcionamento desta rotina"},
         {'/'},
         {'r', u"lblIndProducao", u"Indicador prod."},
         {'E', u"TipoProd", u"", 28, 2},
         {'c', u"MostraTipoProd", u"", 110, 0, u"<T>erceiros|<P>rópria|<I>mportado|<S>erviço"},
         {'r', u"lblTipoProd", u"Tipo Produto"},
         {'e', u"TipoProduto", u"", 32, 2},
         {'l', u"MostraTipoProduto", u"", 160},
         {'/'},
         {'E', u"Referencia", u"Referência", 140, 20, u"", u"lblReferencia"},
         {'s', u"CalculaReferencia", u"=", 0, 0, u"Calcula Referência para o Código de Barras"},
         {'E', u"RefFabricante", u"Ref. Fabricante", 140, 20, u"", u"lblRefFabricante"},
         {'/'},
         {'E', u"Descricao", u"Descrição", 330, 50, u"", u"lblDescricao"},
         {'/'},
         {'E', u"Descricao2", u"Descrição 2", 330, 50},
         {'/'},
         {'E', u"Descricao3", u"Descrição 3", 330, 50},
         {'/'},
         {'e', u"CodGrupo", u"Grupo", 36, 3, u"", u"lblGrupo"},
         {'v', u"MostraGrupo", u"", 150},
         {'s', u"BtIncluiGrupo", u"+", 0, 0, u"Inclui Grupo"},
         {'r', u"lblSubgrupo", u"Subgrupo"},
         {'e', u"CodSubGrupo", u"", 36, 3},
         {'l', u"MostraSubGrupo", u"", 150},
         {'s', u"BtIncluiSubGrupo", u"+", 0, 0, u"Inclui Sub-Grupo"},
         {'/'},
         {'E', u"CodFamilia", u"Família", 60, 8, u"", u"lblFamilia"},
         {'l', u"MostraFamilia", u"", 140},
         {'s', u"btIncluiFamilia", u"+", 0, 0, u"Inclui Família"},
         {'/'},
         {'(', u"_marcasCadProd"},
         {')'},
         {'/'},
         {'E', u"UnidadeEnt", u"Unid. Entrada", 50, 6, u"", u"lblUnidadeEnt"},
         {'E', u"UnidadeSaida", u"Unid. Saída", 50, 6, u"", u"lblUnidadeSaida"},
         {'s', u"BtUnidSaida", u"...", 0, 0, u"Disponibiliza outras unidades de venda p/ o produto na Nota Fiscal"},
         {'n', u"FatorConversao", u"Fator Conv.", 70, 5},
         {'E', u"MultDivide", u"", 22, 1},
         {'k', u"Fracionado", u"Fracionado"},
         {'/'},
         {'n', u"Estoque", u"Estoque", 70, 3},
         {'n', u"QuantBloqueada", u"Bloqueada", 70, 3},
         {'n', u"Disponivel", u"Disponível", 70, 3},
         {'n', u"EstoqueFisico", u"Est. Físico", 70, 3, u"", u"lblEstoqueFisico"},
         {'/'},
         {'n', u"EstMaximo", u"Est. Máximo", 60, 3},
         {'n', u"EstMinimo", u"Est. Mínimo", 60, 3},
         {'n', u"DiasEstMaximo", u"Dias Máx.", 40, 0},
         {'n', u"DiasEstMinimo", u"Dias Mín.", 40, 0},
         {'/'},
         {'b', u"BtReservasProduto", u"&Reservas"},
         {'b', u"BtEstoquePorFilial", u"Est. Mín./Máx. por Filial"},
         {'b', u"BbEstLocal", u"Est. Local"},
         {'b', u"btnMultiplasLocalizacoes", u"Visualizar localizações"},
         {'/'},
         {'e', u"Embalagem", u"Embalagem", 60},
         {'n', u"Peso", u"Peso", 60, 3},
         {'r', u"LblMultiplo", u"Múltiplo"},
         {'n', u"Multiplo", u"", 50, 2},
         {'r', u"LblUnidMultiplo", u"Unid. Múltiplo"},
         {'E', u"UnidMultiplo", u"", 40, 6},
         {'/'},
         {'n', u"Comissao", u"Comissão %", 50, 2},
         {'n', u"ComissaoVlr", u"Comissão Vlr.", 60, 2},
         {'k', u"ConsideraComissao", u"Considera comissão"},
         {'/'},
         {'e', u"Garantia", u"Garantia", 60, 9},
         {'n', u"PercPerda", u"% Perda", 50, 2},
         {'n', u"VlrCobrarOper", u"Vlr. Cobrar Oper.", 60, 2, u"", u"lblVlrCobrarOper"},
         {'/'},
         {'r', u"lblLocalizacao", u"Localização"},
         {'E', u"CodLocalizacao", u"", 70, 8},
         {'l', u"MostraLocalizacao", u"", 130},
         {'e', u"CodLocal", u"", 70, 8},
         {'l', u"MostraLocal", u"", 130},
         {'s', u"btnIncluirLocal", u"+", 0, 0, u"Inclui Localização"},
         {'/'},
         {'m', u"ContaCxa", u"Conta Cx", 80, 0, u"99.99.999;_", u"lblContaCxa"},
         {'l', u"MostraContaCxa", u"", 170},
         {'E', u"CodVolume", u"Volume", 36, 3, u"", u"lblVolume"},
         {'l', u"MostraVolume", u"", 100},
         {'/'},
         {'e', u"CodTipoServico", u"Tipo Serviço", 50},
         {'l', u"MostraTipoSevico", u"", 170},
         {'b', u"BtAtividadeNFSe", u"&Atividade NFS-e"},
         {'r', u"LblIAT", u"IAT"},
         {'E', u"IAT", u"", 22, 1},
         {'/'},
         {'[', u"GroupBoxAtividadeNfse", u"Atividade NFS-e"},
         {'r', u"LbAtividadeNfse", u"Atividade de serviço da NFS-e do produto"},
         {']'},
         {'/'},
         {'k', u"chkControleSerie", u"Controle de Série"},
         {'k', u"chkControleLote", u"Controle de Lote"},
         {'k', u"chkControleReceituario", u"Controle de Receituário"},
         {'/'},
         {'k', u"UsaFarmaciaPopular", u"Farmácia popular"},
         {'k', u"AceitaPrecoZero", u"Aceita preço zero"},
         {'k', u"chkSemGtin", u"Enviar GTIN"},
         {'/'},
         {'k', u"chkSolicitaQuantidadeAdicionalNFe", u"Solicita quantidade adicional na NF-e"},
         {'/'},
         {'k', u"chkIntegraProdEcom", u"Integra produto para loja virtual"},
         {'b', u"btnAdicEcom", u"Dados adicionais e-commerce"},
         {'/'},
         {'r', u"lbGrade", u"Grade"},
         {'h', u"Grade", u"", 100, 0, u"Comum|Especial|Composta"},
         {'b', u"btGrade", u"Grade"},
         {'b', u"btGradeBaixar", u"Grade Baixar", 0, 0, u"Criar relação de Grades x Grades a baixar"},
         {'/'},
         {'[', u"grpProdutoBaixar", u""},
         {'r', u"Label21", u"Produto Baixar"},
         {'E', u"CodProdBaixa", u"", 60, 6},
         {'s', u"btProdBaixa", u"...", 0, 0, u"Disponibiliza outros produtos a baixar"},
         {'v', u"MostraProdutoBaixa", u"", 150},
         {'/'},
         {'n', u"FatorConvBaixa", u"Fator", 70, 5},
         {'E', u"MultDivBaixa", u"", 22, 1},
         {']'},
         {'/'},
         {'[', u"grpTipoEntrega", u"Tipo de Entrega"},
         {'R', u"rdbRetirada", u"Retirada"},
         {'R', u"rdbEntrega", u"Entrega"},
         {'R', u"rdbBaixaAutomatica", u"Baixa automática"},
         {']'},
         {'[', u"GbLimiteLoteEntrega", u"Limites - Lotes de Entrega"},
         {'n', u"LimIniLoteEntrega", u"", 70, 2},
         {'n', u"LimFimLoteEntrega", u"a", 70, 2},
         {']'},
         {'/'},
         {'b', u"BtIncluirFoto", u"Foto", 0, 0, u"Atribuir uma foto para o produto"},
         {'b', u"btnIntegTribut", u"Parceiro Tributário"},
         {'s', u"btnAjudaTributos", u"?"},
         {'r', u"DicaPrimeiraPagina", u""}});
    // The brand controls come from a ready frame instead of entries, so it is created after the
    // list, once the panel that receives it exists.
    auto* marcas = new TFrameMarcas(pagina);
    // Set before the frame is registered below, where no other name is passed with it.
    marcas->setObjectName(u"frmMarcas"_s);
    // Adding the frame to the panel's layout also changes its parent from the page to the panel.
    // The panel's place in the entry list, between the family row and the units row, thus decides
    // where the brand appears.
    lugarCadProd(pagina, u"_marcasCadProd"_s)->addWidget(marcas);
    // The entry list registers what it builds itself, but it knows nothing of this frame. The
    // frame and its three inner controls are therefore registered by hand; without that, a lookup
    // by their names would not reach them.
    controles_.Registrar(marcas);
    controles_.Registrar(marcas->edtCodMarca);
    controles_.Registrar(marcas->cmbMostraMarca);
    controles_.Registrar(marcas->btnIncluiMarca);
    // The brand's code, list and include button by the names the rules of
    // the fields know them by too.
    controles_.Registrar(u"CodMarca"_s, marcas->edtCodMarca);
    // Both registrations lead to the same widget, so a change made through DBLMarca is seen
    // through the list's own name as well. The alias is passed as text and leaves the object name
    // untouched.
    controles_.Registrar(u"DBLMarca"_s, marcas->cmbMostraMarca);
    controles_.Registrar(u"BtIncluiMarca"_s, marcas->btnIncluiMarca);
    // The include button is the register's: it looks the typed code up
    // again after the brand register closes.
    marcas->btnIncluiMarca->disconnect(marcas);
    // With the frame's own handlers cut from the button just above, the action kept under this key
    // is what answers for it. The key is btnIncluiMarca, a different string from the alias
    // BtIncluiMarca registered before. The lambda captures this, so it may run only while the form
    // is alive.
    escolhas_.insert(u"btnIncluiMarca"_s, [this] { btnIncluiMarcaClick(); });
    // The cast is unchecked: it holds because the list builds Referencia as an 'E' entry, a line
    // edit. If the entry's kind is changed, this line has to change with it. The entry leaves its
    // hint text empty, so the tip is given here.
    static_cast<QLineEdit*>(controles_.Controle(u"Referencia"_s))
        ->setToolTip(u"Pressione CTRL+R para referência calculada"_s);
    // A flat group box is drawn with little or no frame of its own, depending on the style. The
    // cast relies on the entry being a '[' one, which gives a QGroupBox.
    static_cast<QGroupBox*>(controles_.Controle(u"grpProdutoBaixar"_s))->setFlat(true);
    return pagina;
}

// Builds the tax page, which has no fields of its own: it is a frame of thin margins around an
// inner tab widget. The tab widget calls montarPaginaTributaria once for each pair in the list, so
// all the inner pages are complete when this returns.
QWidget* TFCdProd::montarDadosTributarios()
{
    auto* pagina = new QWidget;
    // Passing the page to the constructor installs the layout on it. No entry list is built on
    // this page, so nothing else would give it one.
    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    // The names here are the ones montarPaginaTributaria compares, letter by letter, so they
    // change together. SubstTribut and SubstTributPorUF carry the same caption on purpose-neutral
    // tabs, and only the name tells them apart in code. The lambda runs during this call and is
    // not needed afterwards.
    v->addWidget(paginasInternasCadProd(
        pagina, controles_, u"DadosTrib"_s,
        {{u"DadosPrinc", u"Dados Principais"},
         {u"ICMSIPI", u"ICMS"},
         {u"SubstTribut", u"Substituição Tributária"},
         {u"Outros", u"Outros"},
         {u"SubstTributPorUF", u"Substituição Tributária"},
         {u"tabPerfilImposto", u"Perfil de Imposto"}},
        [this](const QString& Nome, QWidget* P) { montarPaginaTributaria(Nome, P); }));
    return pagina;
}

// Fills P with the controls of the inner tax page called Nome. The branches exclude one another
// and share only the registry controles_, in which the controls of all tabs end up together. A
// name that matches no branch leaves P empty and gives no error, so a new tab needs both a pair in
// montarDadosTributarios and a branch here.
void TFCdProd::montarPaginaTributaria(const QString& Nome, QWidget* P)
{
    // Nome comes from the page's object name, so this comparison is case-sensitive and exact:
    // dadosprinc would fall through every branch.
    if (Nome == u"DadosPrinc") {
        // The PIS/COFINS groups for sales and for purchases mirror each other, the purchase names
        // ending in Ent: CstPis and CstPisEnt, ckCofinsSt and ckCofinsStEnt. A field added to one
        // side usually needs its twin. cbxTipoRedBaseDifal is given no choices in its entry,
        // unlike MostraTipoProd on the first page, which lists them there.
        montarItensCadProd(
            P, controles_,
            {{'r', u"lblClasFis", u"Clas. Fiscal"},
             {'e', u"CodClasFis", u"", 80, 10},
             {'s', u"BtIncluiClassific", u"+", 0, 0, u"Inclui Classificação"},
             {'r', u"LbNCM", u"NCM"},
             {'l', u"MostraClassific", u"", 200},
             {'k', u"chkEscalaRelevante", u"Escala Relevante"},
             {'/'},
             {'r', u"Label63", u"Cód. Gênero"},
             {'e', u"CodGeneroItem", u"", 30, 2},
             {'r', u"lbCodCEST", u"Código CEST"},
             {'e', u"CodCEST", u"", 70, 7},
             {'s', u"btCadCEST", u"+", 0, 0, u"Inclui CEST"},
             {'v', u"DescCEST", u"", 220},
             {'/'},
             {'r', u"LabelNatReceita", u"Nat. Receita"},
             {'e', u"CodNat", u"", 40, 3},
             {'l', u"cmbNatReceita", u"", 300},
             {'s', u"btcadNatReceita", u"+", 0, 0, u"Inclui Natureza de Receita"},
             {'/'},
             {'r', u"lblNBS", u"NBS"},
             {'l', u"MostraNBSCodigo", u"", 90},
             {'l', u"MostraNBSDescricao", u"", 200},
             {'r', u"lCFPS", u"CFPS"},
             {'e', u"edtCFPS", u"", 40},
             {'s', u"btCFPS", u"..."},
             {'r', u"lTributacao", u"Tributação"},
             {'e', u"edtTributacao", u"", 40},
             {'s', u"btTributacao", u"..."},
             {'/'},
             {'r', u"LabelISS", u"Aliq. ISS"},
             {'n', u"AliqISS", u"", 50, 2},
             {'e', u"edtCodigoEX", u"Código EX TIPI", 40, 3},
             {'r', u"LbPortaria29399", u"Item Portaria"},
             {'e', u"ItemPortaria790", u"", 50},
             {'r', u"lblPortariaForaUF", u"Fora UF"},
             {'e', u"ItemPortariaForaUF", u"", 50},
             {'/'},
             {'[', u"GbIPI", u" IPI "},
             {'r', u"LabelIPI", u"Aliq. IPI"},
             {'n', u"AliqIPI", u"", 50, 2},
             {'r', u"lbValorIPI", u"Valor IPI"},
             {'n', u"ValorIPI", u"", 60, 2},
             {'r', u"LabelEnquad", u"Cód. enquadramento"},
             {'e', u"CodEnquad", u"", 40, 3},
             {'v', u"DescEnquad", u"", 150},
             {']'},
             {'/'},
             {'[', u"GbSTEntrada", u" Dados de ICMS ST (Entrada) "},
             {'k', u"SubsTrib", u"Subst. Tributária"},
             {'n', u"PercIVA", u"% IVA", 50, 2},
             {'r', u"lblLucroSubsTrib", u"Lucro ST"},
             {'n', u"LucroSubsTrib", u"", 50, 2},
             {']'},
             {'[', u"grpVendasInternasNaoContribuinte", u"Vendas internas a não contribuintes"},
             {'n', u"edtPercMvaNaoContribuinte", u"% MVA", 50, 2},
             {']'},
             {'/'},
             {'k', u"CkConsRedBsICMSFrete", u"Considerar redução em 20% na base de cálculo do ICMS sobre o frete."},
             {'/'},
             {'[', u"GbPauta", u"Valor de pauta para ICMS/ICMS ST "},
             {'n', u"edtVlrPautaICMS", u"", 70, 2},
             {']'},
             {'/'},
             {'[', u"GbTipoRedBaseDifal", u"Tipo de produto para redução da base ICMS conforme convênio ICMS 52/91"},
             {'c', u"cbxTipoRedBaseDifal", u"", 200},
             {'N', u"edtCargaTribDifal", u"Carga trib.", 50, 2},
             {']'},
             {'/'},
             {'[', u"GbPisCofinsSaida", u" PIS/COFINS não-cumulativo (saída) "},
             {'e', u"CstPis", u"CST PIS", 28, 2},
             {'n', u"AliqPis", u"Alíquota", 50, 4},
             {'k', u"ckPisSt", u"S.T."},
             {'/'},
             {'e', u"CstCofins", u"CST COFINS", 28, 2},
             {'n', u"AliqCofins", u"Alíquota", 50, 4},
             {'k', u"ckCofinsSt", u"S.T."},
             {']'},
             {'[', u"GbPisCofinsEntrada", u" PIS/COFINS não-cumulativo (entrada) "},
             {'e', u"CstPisEnt", u"CST PIS", 28, 2},
             {'n', u"AliqPisEnt", u"Alíquota", 50, 4},
             {'k', u"ckPisStEnt", u"S.T."},
             {'/'},
             {'e', u"CstCofinsEnt", u"CST COFINS", 28, 2},
             {'n', u"AliqCofinsEnt", u"Alíquota", 50, 4},
             {'k', u"ckCofinsStEnt", u"S.T."},
             {']'},
             {'/'},
             {'k', u"ckIncidenciaMp", u"Produto sob a incidência da MP do bem"},
             {'k', u"chkTributacaoMonofasica", u"Produto sujeito à tributação monofásica"},
             {'/'},
             {'b', u"btnCSOSN", u"CSOSN", 0, 0, u"CSOSN por Produto"},
             {'b', u"btnCadCodBeneficio", u"Códigos de &Benefícios", 0, 0,
              u"Rotina para realizar o cadastro dos códigos de benefícios vinculando os \r\nprodutos ao estado (UF), CST "
              u"e aos códigos de benefício."}});
        // A product is produced in relevant scale unless the clerk says
        // otherwise (the column's default); clearing the fields keeps the
        // box as it is.
        static_cast<QCheckBox*>(controles_.Controle(u"chkEscalaRelevante"_s))->setChecked(true);
        // The tip tells the user that the gender code is filled in by choosing an NCM. Nothing
        // here does that filling; the line only sets the text, and it needs the control that the
        // list above has just registered.
        controles_.Controle(u"CodGeneroItem"_s)
            ->setToolTip(u"Este campo será preenchido automaticamente após selecionar um NCM válido"_s);
        // Code and description of the NBS are two lists side by side, and both get the same tip,
        // so the user finds the meaning of the abbreviation over either one.
        for (const QString& nbs : {u"MostraNBSCodigo"_s, u"MostraNBSDescricao"_s})
            controles_.Controle(nbs)->setToolTip(u"Nomenclatura Brasileira de Serviços"_s);
    } else if (Nome == u"ICMSIPI") {
        // Each regime takes two rows: rates, base and CST first, then message, validity and
        // motive. The nameless label of 80 opening the second row is as wide as the regime's
        // label, so the fields start at the same offset. Fields are numbered from 00, but the
        // include buttons count from 1: BtIncluiMenTb1 belongs to Mensagem00, BtIncluiMenTb4 to
        // Mensagem03, then 5 and 6 to the two diverse ones. Regime 03 is the natural person.
        montarItensCadProd(
            P, controles_,
            {
             {'r', u"LbReg00", u"Regime 00", 80},
             {'n', u"AliqICMSReg00", u"Alíquota", 50, 2, u"", u"lblAliqICMSReg00"},
             {'n', u"BaseICMSReg00", u"% Base", 50, 2, u"", u"lblBaseICMSReg00"},
             {'e', u"CodTribut00", u"CST", 30, 3, u"", u"lblCodTribut00"},
             {'/'},
             {'r', u"", u"", 80},
             {'e', u"Mensagem00", u"Mensagem", 30, 3, u"", u"lblMensagem00"},
             {'l', u"MostraMensagem00", u"", 120},
             {'s', u"BtIncluiMenTb1", u"+", 0, 0, u"Inclui Mensagem Tributária"},
             {'v', u"edtValidadeMsgTrib00", u"", 70},
             {'l', u"cmbMotivoDesoneracao00", u"Motivo", 110, 0, u"", u"lblMotivoDesoneracao00"},
             {'/'},
             {'r', u"LbReg01", u"Regime 01", 80},
             {'n', u"AliqICMSReg01", u"Alíquota", 50, 2, u"", u"lblAliqICMSReg01"},
             {'n', u"BaseICMSReg01", u"% Base", 50, 2, u"", u"lblBaseICMSReg01"},
             {'e', u"CodTribut01", u"CST", 30, 3, u"", u"lblCodTribut01"},
             {'/'},
             {'r', u"", u"", 80},
             {'e', u"Mensagem01", u"Mensagem", 30, 3, u"", u"lblMensagem01"},
             {'l', u"MostraMensagem01", u"", 120},
             {'s', u"BtIncluiMenTb2", u"+", 0, 0, u"Inclui Mensagem Tributária"},
             {'v', u"edtValidadeMsgTrib01", u"", 70},
             {'l', u"cmbMotivoDesoneracao01", u"Motivo", 110, 0, u"", u"lblMotivoDesoneracao01"},
             {'/'},
             {'r', u"LbReg02", u"Regime 02", 80},
             {'n', u"AliqICMSReg02", u"Alíquota", 50, 2, u"", u"lblAliqICMSReg02"},
             {'n', u"BaseICMSReg02", u"% Base", 50, 2, u"", u"lblBaseICMSReg02"},
             {'e', u"CodTribut02", u"CST", 30, 3, u"", u"lblCodTribut02"},
             {'/'},
             {'r', u"", u"", 80},
             {'e', u"Mensagem02", u"Mensagem", 30, 3, u"", u"lblMensagem02"},
             {'l', u"MostraMensagem02", u"", 120},
             {'s', u"BtIncluiMenTb3", u"+", 0, 0, u"Inclui Mensagem Tributária"},
             {'v', u"edtValidadeMsgTrib02", u"", 70},
             {'l', u"cmbMotivoDesoneracao02", u"Motivo", 110, 0, u"", u"lblMotivoDesoneracao02"},
             {'/'},
             {'r', u"LbReg03", u"Pessoa física", 80},
             {'n', u"AliqICMSReg03", u"Alíquota", 50, 2, u"", u"lblAliqICMSReg03"},
             {'n', u"BaseICMSReg03", u"% Base", 50, 2, u"", u"lblBaseICMSReg03"},
             {'e', u"CodTribut03", u"CST", 30, 3, u"", u"lblCodTribut03"},
             {'/'},
             {'r', u"", u"", 80},
             {'e', u"Mensagem03", u"Mensagem", 30, 3, u"", u"lblMensagem03"},
             {'l', u"MostraMensagem03", u"", 120},
             {'s', u"BtIncluiMenTb4", u"+", 0, 0, u"Inclui Mensagem Tributária"},
             {'v', u"edtValidadeMsgTribPF", u"", 70},
             {'l', u"cmbMotivoDesoneracao03", u"Motivo", 110, 0, u"", u"lblMotivoDesoneracao03"},
             {'/'},
             {'r', u"LabelICMSDiversos", u"Diversos", 80},
             {'n', u"AliqICMSDiversos", u"", 50, 2},
             {'r', u"LabelBaseICMSDiversos", u"% Base"},
             {'n', u"BaseICMSDiversos", u"", 50, 2},
             {'r', u"LabelCodTribDiversos", u"CST"},
             {'e', u"CodTributDiversos", u"", 30, 3},
             {'/'},
             {'r', u"", u"", 80},
             {'r', u"LabelMensagemDiversos", u"Mensagem"},
             {'e', u"MensagemDiversos", u"", 30, 3},
             {'l', u"MostraMensagemDiversos", u"", 120},
             {'s', u"BtIncluiMenTb5", u"+", 0, 0, u"Inclui Mensagem Tributária"},
             {'v', u"edtValidadeMsgTribDiversos", u"", 70},
             {'r', u"lblMotivoDesoneracaoDiversos", u"Motivo"},
             {'l', u"cmbMotivoDesoneracaoDiversos", u"", 110},
             {'/'},
             {'[', u"GbTipoDiversos", u"Diversos"},
             {'k', u"ChbME", u"ME"},
             {'k', u"ChbEPP", u"EPP"},
             {'k', u"ChbMPR", u"MPR"},
             {'k', u"ChbPRPP", u"PRPP"},
             {'k', u"ChbPR", u"PR"},
             {'k', u"ChbCredPresumido", u"Optante cred. presumido"},
             {']'},
             {'/'},
             {'n', u"AliqICMSPdv", u"Aliq. ICMS PDV", 52, 2},
             {'b', u"btICMSPorEmpresa", u"ICMS por Empresa"},
             {'b', u"BtOutrasTribut", u"Outras Tributações", 0, 0, u"Outras Tributações para seguimento específico"},
             {'/'},
             {'[', u"BtOutrasTrib", u"Outras Tributações"},
             {'r', u"lblOutrasTributacoes", u"Diversos 2", 80},
             {'n', u"AliqICMSDiversos2", u"", 50, 2},
             {'n', u"BaseICMSDiversos2", u"", 50, 2},
             {'e', u"CodTributDiversos2", u"", 30, 3},
             {'e', u"MensagemDiversos2", u"", 30, 3},
             {'l', u"MostraMensagemDiversos2", u"", 120},
             {'s', u"BtIncluiMenTb6", u"+", 0, 0, u"Inclui Mensagem Tributária"},
             {'v', u"edtValidadeMsgTribDiversos2", u"", 70},
             {'l', u"cmbMotivoDesoneracaoDiversos2", u"", 110},
             {'/'},
             {'r', u"LbSegIcmDiverso", u"Segmento"},
             {'E', u"SegmentoIcmDiversos", u"", 36, 3},
             {'l', u"MostraICMSegDiversos", u"", 180},
             {'s', u"BtIncSegIcmDiversos", u"+", 0, 0, u"Inclui Segmento"},
             {'s', u"SbVoltar", u"<", 0, 0, u"Voltar para Tributações normais"},
             {']'}});
        // Two names differ by their ending only: BtOutrasTrib is the group box, in spite of its
        // prefix, and BtOutrasTribut the button with the caption Outras Tributações. The group
        // starts hidden with all it holds, the SbVoltar button included, and being hidden
        // explicitly it stays so when the page is shown.
        controles_.Controle(u"BtOutrasTrib"_s)->hide();
        // The key walk of the regimes knows the persons' validity by the
        // regime's number too.
        controles_.Registrar(u"edtValidadeMsgTrib03"_s, controles_.Controle(u"edtValidadeMsgTribPF"_s));
        // The group of the second diverse regime, as the layout rules name it.
        controles_.Registrar(u"gbOutrasTributacoes"_s, controles_.Controle(u"BtOutrasTrib"_s));
    } else if (Nome == u"SubstTribut") {
        // The first row is headings for the row of all sales below it: both use 170 for the first
        // column and 55 for the numbers. The later rows carry their own captions and narrower
        // fields of 45. In the CalculadoR names the first digit is the row and the second the
        // label within it: CalculadoR31 is the second label of row 3, natural persons. The two
        // natural-person rows share one caption; the closing label "fora do estado" marks the
        // second.
        montarItensCadProd(
            P, controles_,
            {{'r', u"LblSubTribReg", u"Subst. Tributária", 170},
             {'r', u"LblICMSTribReg", u"ICMS ST %", 55},
             {'r', u"LbBaseST", u"Base ST %", 55},
             {'r', u"lblPercMVASTSaida", u"MVA %", 55},
             {'r', u"LblBaseRedSTReg", u"Red. Base %", 55},
             {'/'},
             {'k', u"SubsTribSaida", u"Todas as saídas", 170},
             {'n', u"PercICMSSubsTribSaida", u"", 55, 2},
             {'n', u"PercBaseSubsTribSaida", u"", 55, 2},
             {'n', u"PercMVASTSaida", u"", 55, 2},
             {'n', u"PercBaseRedStSaida", u"", 55, 2},
             {'r', u"CalculadoR00", u"Calculado"},
             {'r', u"CalculadoR01", u"Calculado"},
             {'/'},
             {'k', u"SubsTribSaidaReg1", u"ICMS ST Saída Reg. 01", 170},
             {'n', u"PercICMSSubsTribSaidaReg1", u"ICMS", 45, 2, u"", u"LblICMSTribReg1"},
             {'n', u"PercBaseSubsTribSaidaReg1", u"Base", 45, 2, u"", u"LblSubTribReg1"},
             {'n', u"PercMVASTSaidaReg1", u"MVA", 45, 2, u"", u"lblPercMVASTSaidaReg1"},
             {'n', u"PercBaseRedStSaidaReg1", u"Red.", 45, 2, u"", u"LblBaseRedSTReg1"},
             {'r', u"CalculadoR10", u"Calculado"},
             {'r', u"CalculadoR11", u"Calculado"},
             {'/'},
             {'k', u"SubsTribSaidaReg2", u"ICMS ST Saída Reg. 02", 170},
             {'n', u"PercICMSSubsTribSaidaReg2", u"ICMS", 45, 2, u"", u"LblICMSTribReg2"},
             {'n', u"PercBaseSubsTribSaidaReg2", u"Base", 45, 2, u"", u"LblSubTribReg2"},
             {'n', u"PercMVASTSaidaReg2", u"MVA", 45, 2, u"", u"lblPercMVASTSaidaReg2"},
             {'n', u"PercBaseRedStSaidaReg2", u"Red.", 45, 2, u"", u"LblBaseRedSTReg2"},
             {'r', u"CalculadoR20", u"Calculado"},
             {'r', u"CalculadoR21", u"Calculado"},
             {'/'},
             {'k', u"SubsTribSaidaPF", u"ICMS ST Saída (PF)", 170},
             {'n', u"PercICMSSubsTribSaidaPF", u"ICMS", 45, 2, u"", u"LblICMSTribPF"},
             {'n', u"PercBaseSubsTribSaidaPF", u"Base", 45, 2, u"", u"LblSubTribPF"},
             {'n', u"PercMVASTSaidaPF", u"MVA", 45, 2, u"", u"lblPercMVASTSaidaPF"},
             {'n', u"PercBaseRedStSaidaPF", u"Red.", 45, 2, u"", u"LblBaseRedSTPF"},
             {'r', u"CalculadoR30", u"Calculado"},
             {'r', u"CalculadoR31", u"Calculado"},
             {'/'},
             {'k', u"SubsTribSaidaPFFora", u"ICMS ST Saída (PF)", 170},
             {'n', u"PercICMSSubsTribSaidaPFFora", u"ICMS", 45, 2, u"", u"LblICMSTribPFFora"},
             {'n', u"PercBaseSubsTribSaidaPFFora", u"Base", 45, 2, u"", u"LblSubTribPFFora"},
             {'n', u"PercMVASTSaidaPfFora", u"MVA", 45, 2, u"", u"lblPercMVASTSaidaPfFora"},
             {'n', u"PercBaseRedStSaidaPFFora", u"Red.", 45, 2, u"", u"LblBaseRedSTPFFora"},
             {'r', u"CalculadoR40", u"Calculado"},
             {'r', u"CalculadoR41", u"Calculado"},
             {'r', u"", u"fora do estado"},
             {'/'},
             {'(', u"pnlSegmentoST"},
             {'r', u"LbSegmSubTrib", u"Segmento ST"},
             {'E', u"SegmSubTrib", u"", 36, 3},
             {'l', u"MostraSegmSubTrib", u"", 200},
             {'s', u"BtIncluiSegmSubTrib", u"+", 0, 0, u"Inclui Segmento"},
             {')'},
             {'/'},
             {'[', u"GbIcmLucro", u"ICMS sobre margem de lucro"},
             {'r', u"LbPercIcmLucro", u"% Margem"},
             {'n', u"PercIcmMargemLucro", u"", 55, 2},
             {'r', u"LbAliqInternaIcmLucro", u"Aliq Interna (ICMS s/lucro):"},
             {'n', u"AliqInternaIcmLucro", u"", 55, 2},
             {'/'},
             {'r', u"LbSegmLucro", u"Segmento"},
             {'E', u"SegmentoIcmLucro", u"", 36, 3},
             {'l', u"MostraSegIcmLucro", u"", 200},
             {'s', u"BtIncSegIcmLucro", u"+", 0, 0, u"Inclui Segmento"},
             {']'}});
    } else if (Nome == u"Outros") {
        // The masks are in Qt's form: each 9 is a place for a digit, the point is fixed, and the
        // character after the semicolon shows an empty place. The digits 5102 typed into
        // CFOPDentroUF thus read 5.102, and the text of the field contains that point.
        montarItensCadProd(P, controles_,
                           {{'[', u"GbCFOPPadrao", u"CFOP padrão para saída"},
                            {'m', u"CFOPDentroUF", u"Para dentro do estado", 60, 0, u"9.999;_"},
                            {'m', u"CFOPForaUF", u"Para fora do estado", 60, 0, u"9.999;_"},
                            {']'}});
    } else if (Nome == u"SubstTributPorUF") {
        // The table's columns are written as field=caption, parted by bars, in the order they
        // appear: PERCBASE=% Base makes a column for PERCBASE headed "% Base". The left side is
        // the key and the right side only what the user reads, so a caption can be reworded
        // without touching the key.
        montarItensCadProd(
            P, controles_,
            {{'k', u"CbxCalcularSTnaSaida", u"Calcular ICMS ST na saída"},
             {'/'},
             {'(', u"pnlSegmento"},
             {')'},
             {'/'},
             {'[', u"gpbSTPorUF", u"Listagem de ST por Estado "},
             {'t', u"dbgSTPorUF", u"", 420, 300,
              u"UF=UF|PERCBASE=% Base|MVA=% MVA|ALIQUOTA=Alíquota|ALIQUOTAFCP=Alíq. FCP"},
             {'/'},
             {'b', u"btnAliqFCP", u"Alíquota FCP"},
             {']'}});
        // The table is inside a group, yet it is looked up by name alone: the registry is flat and
        // does not care how deep in the page a control stands.
        controles_.Controle(u"dbgSTPorUF"_s)->setToolTip(u"Informe Base, MVA e Alíquota de ST na saída."_s);
    } else if (Nome == u"tabPerfilImposto") {
        // The page is two texts, the group that adds a profile and the table of the profiles
        // already linked. In that table ID_PerfilImposto is the key of the column headed Código.
        // The double click and CTRL + DEL that the first text promises are only described here;
        // this list attaches no action to them.
        montarItensCadProd(
            P, controles_,
            {{'r', u"LbDicaPerfilImposto",
              u"Duplo clique para acessar o detalhamento do Perfil de Imposto selecionado ou \"CTRL + DEL\" para "
              u"excluir o vínculo."},
             {'/'},
             {'[', u"GbAtencaoPerfil", u" Atenção "},
             {'r', u"LbAtencaoPerfil",
              u"Para alterar os dados tributários, acesse o menu \"Cadastro > Produtos > Dados Tributários > Perfil "
              u"de Imposto\". Para vincular vários produtos a um determinado perfil de imposto já cadastrado, "
              u"acesse o menu \r\n\"Cadastro > Produtos > Atualiza Dados de Produtos\"."},
             {']'},
             {'/'},
             {'[', u"GbAdicionarPerfil", u" Adicionar Perfil de Imposto ao produto "},
             {'r', u"lblPerfilImposto", u"Perfil de Imposto"},
             {'e', u"edtCodPerfilImposto", u"", 40, 3},
             {'v', u"edtPerfilImposto", u"", 250},
             {'s', u"btnCadPerfilImposto", u"...", 0, 0, u"Cadastro de Perfil de Imposto"},
             {'b', u"btnAddPerfilImposto", u"Adicionar"},
             {']'},
             {'/'},
             {'[', u"GbPerfisVinculados", u" Perfil de Imposto vinculado aos itens "},
             {'t', u"dbgPerfilImposto", u"", 600, 200,
              u"ID_PerfilImposto=Código|Descricao=Perfil de Imposto|Ativo=Ativo"},
             {']'}});
        // A QLabel does not wrap by default, and texts this long would force the whole page to
        // their width. Both names must stay 'r' entries, since the cast to QLabel is unchecked.
        for (const char16_t* n : {u"LbDicaPerfilImposto", u"LbAtencaoPerfil"})
            static_cast<QLabel*>(controles_.Controle(QString::fromUtf16(n)))->setWordWrap(true);
        // The description beside the code is for reading only. Disabled, it takes no typing and no
        // focus, so the Tab key goes past it to the controls after it, and the profile is chosen
        // by edtCodPerfilImposto.
        controles_.Controle(u"edtPerfilImposto"_s)->setEnabled(false);
    }
}

// Builds the price page from top to bottom in three parts: the rows of costs, the supplier frame
// inside the last of those rows, and an inner tab widget below them. The rows have to come first,
// because they create both the panel for the frame and the layout into which the tabs are
// inserted.
QWidget* TFCdProd::montarPrecos()
{
    auto* pagina = new QWidget;
    // The panel _fornecedorCadProd opens the last row, so the supplier frame will stand to the
    // left of the buttons F12 and + and of the box cbxPropagar, although it is created after them.
    montarItensCadProd(
        pagina, controles_,
        {{'n', u"PrecoMedio", u"Preço médio", 80, 2},
         {'n', u"PrecoCusto", u"Preço custo", 80, 2, u"", u"lblPrecoCusto"},
         {'b', u"CalculaCusto", u"F11", 0, 0, u"Calcula o preço de custo"},
         {'b', u"btnCalculaCustoVenda", u"Cálculo Preço Custo/Venda"},
         {'/'},
         {'n', u"Dvv", u"DVV", 60, 2},
         {'r', u"LDescMax", u"Desc. máximo"},
         {'n', u"DescMaximo", u"", 60, 2},
         {'n', u"Sugestao", u"Sugestão", 80, 2},
         {'b', u"BtDadosEstatisticos", u"<F9> Dados Estatísticos"},
         {'/'},
         {'e', u"CodFabric", u"Fabricante", 50, 5, u"", u"lblFabricante"},
         {'v', u"MostraFabricante", u"", 220},
         {'s', u"BtIncluiFabric", u"+", 0, 0, u"Inclui Fabricante"},
         {'/'},
         {'(', u"_fornecedorCadProd"},
         {')'},
         {'b', u"OutrosFornecedores", u"F12", 0, 0, u"Inclui fornecedores secundários"},
         {'s', u"btIncluiFornece", u"+", 0, 0, u"Inclui Fornecedor"},
         {'k', u"cbxPropagar", u"Propagar para todas empresas"}});
    // Handled like the brand frame on the first page: created as a child of the page, named, then
    // moved into the reserved panel and registered by hand.
    auto* fornecedor = new TFreFornecedor(pagina);
    fornecedor->setObjectName(u"FramePrincipalFornec"_s);
    // The frame's label text is replaced, so that here it announces the main supplier, as opposed
    // to the secondary ones behind the F12 button.
    fornecedor->lbFornec->setText(u"Principal fornecedor"_s);
    lugarCadProd(pagina, u"_fornecedorCadProd"_s)->addWidget(fornecedor);
    // The frame and its two fields are registered without a separate name, so the object names
    // they carry from the frame's own code become their keys. Renaming them there would change the
    // keys here too.
    controles_.Registrar(fornecedor);
    controles_.Registrar(fornecedor->edCodFornec);
    controles_.Registrar(fornecedor->edMostraFornec);
    // The label is registered under a name given here, not under one of its own, so code that
    // shows, hides or rewords it has to ask for lblPrincipalFornecedor.
    controles_.Registrar(u"lblPrincipalFornecedor"_s, fornecedor->lbFornec);
    // The box for spreading the change to all companies starts hidden; whoever needs it has to
    // show it by the same name. It is hidden after the list has registered it.
    controles_.Mostrar(u"cbxPropagar"_s, false);

    // The three names have to match the comparisons in montarPaginaPrecos exactly; one without a
    // branch there would give an empty tab. The pages are filled during this call, while the tab
    // widget itself is not yet in any layout.
    auto* abas = paginasInternasCadProd(
        pagina, controles_, u"pgcPrecosProduto"_s,
        {{u"tbsPrecoPadrao", u"Preço Padrão"}, {u"tbsPrecoGrade", u"Preço por Grade"},
         {u"tbsDadosEstatisticos", u"Dados Estatísticos"}},
        [this](const QString& Nome, QWidget* P) { montarPaginaPrecos(Nome, P); });
    // Inserting at count() - 1 puts the tabs before the last item of the layout instead of after
    // it. With five items the index is 4: the tabs become the fifth and the old last item moves to
    // sixth. The cast relies on montarItensCadProd giving the page a vertical box layout.
    static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(pagina->layout()->count() - 1, abas);
    return pagina;
}

// Fills P with the controls of the inner price page called Nome; montarPrecos calls it once for
// each of its three tabs. The first two branches hand P itself to the list builder, while the
// statistics branch lays P out on its own and uses the builder for each group. An unknown name
// leaves P empty.
void TFCdProd::montarPaginaPrecos(const QString& Nome, QWidget* P)
{
    if (Nome == u"tbsPrecoPadrao") {
        // The four price levels repeat one row, and the first has no number: Preco, Preco2,
        // Preco3, Preco4, with DescricaoPreco and Lucro following the same rule. Code that walks
        // the levels by number has to treat level 1 apart, since there is no Preco1. The date
        // masks end in a semicolon and a space, so empty places show as blanks between the
        // slashes.
        montarItensCadProd(
            P, controles_,
            {{'r', u"LbDescricaoPreco", u"Descrição", 90},
             {'r', u"lblMarkup", u"Markup por grupo de produtos"},
             {'/'},
             {'E', u"DescricaoPreco", u"", 90, 10},
             {'n', u"Preco", u"Preço", 90, 2, u"", u"lblPreco"},
             {'n', u"Lucro", u"Margem %", 60, 2, u"", u"lblLucro"},
             {'b', u"btnMarkup", u"Markup"},
             {'/'},
             {'E', u"DescricaoPreco2", u"", 90, 10},
             {'n', u"Preco2", u"Preço", 90, 2, u"", u"lblPreco2"},
             {'n', u"Lucro2", u"Margem %", 60, 2, u"", u"lblLucro2"},
             {'/'},
             {'E', u"DescricaoPreco3", u"", 90, 10},
             {'n', u"Preco3", u"Preço", 90, 2, u"", u"lblPreco3"},
             {'n', u"Lucro3", u"Margem %", 60, 2, u"", u"lblLucro3"},
             {'/'},
             {'E', u"DescricaoPreco4", u"", 90, 10},
             {'n', u"Preco4", u"Preço", 90, 2, u"", u"lblPreco4"},
             {'n', u"Lucro4", u"Margem %", 60, 2, u"", u"lblLucro4"},
             {'/'},
             {'[', u"GbPromocao", u"Preço Promocional"},
             {'m', u"DataIniPromocao", u"", 80, 0, u"99/99/9999; "},
             {'m', u"DataFimPromocao", u"a", 80, 0, u"99/99/9999; "},
             {'n', u"PrecoPromocional", u"Preço", 80, 2},
             {']'},
             {'[', u"GbPrecoMaxVenda", u"Preço máximo de venda"},
             {'n', u"PrecoMaxVenda", u"", 80, 2},
             {'s', u"btnInformacaoPMV", u"?"},
             {']'},
             {'/'},
             {'r', u"lbLPrecoDolar", u"Preço dolar"},
             {'n', u"PrecoDolar", u"", 80, 2},
             {'r', u"lblCustoDolar", u"Custo dólar"},
             {'n', u"CustoDolar", u"", 80, 2},
             {'r', u"LDolarReal", u"Dólar em reais"},
         {'n', u"PrecoDolarReal", u"", 70, 4},
             {'/'},
             {'n', u"CustoOperc", u"Custo operacional %", 60, 2, u"", u"lblCustoOperc"},
             {'/'},
             {'[', u"grbConversaoEtq", u"Conversão etiqueta de preços"},
             {'r', u"lblConvEtiqPrecos", u"Conversão"},
             {'n', u"edtConvEtiqPrecos", u"", 60, 3},
             {'r', u"lblUnidApConv", u"Unid. após conv."},
             {'E', u"edtUnidAposConv", u"", 40, 6},
             {'r', u"lblPreco1Conv", u"Preço convertido"},
             {'n', u"edtPreco1Conv", u"", 80, 2},
             {']'},
             {'/'},
             {'[', u"grbPercAcrescimo", u"Percentual máximo de acréscimo"},
             {'n', u"PercMaxAcrescimo", u"", 60, 2},
             {']'}});
        // Of the three promotion fields, only the starting date can be filled at first; the final
        // date and the promotional price are disabled until other code enables them by these
        // names.
        for (const char16_t* n : {u"DataFimPromocao", u"PrecoPromocional"})
            controles_.Habilitar(QString::fromUtf16(n), false);
        // The note that the markup comes by product group starts hidden, as it is not true of
        // every product.
        controles_.Mostrar(u"lblMarkup"_s, false);
    } else if (Nome == u"tbsPrecoGrade") {
        // The keys need care: CODGRADE is the column headed Grade, while the key GRADE is the one
        // headed "Preço grade" and so holds a price.
        montarItensCadProd(P, controles_,
                           {{'t', u"GridCustos", u"", 600, 330,
                             u"CODGRADE=Grade|DESCRICAO=Descrição|GRADE=Preço grade|MEDIO=Preço médio|"
                             u"CUSTO=Preco de custo"}});
    } else if (Nome == u"tbsDadosEstatisticos") {
        // The titles run from the latest purchase or sale back to the third latest, and their
        // position fixes the number in the field names: the first title goes with the names ending
        // in 1.
        const char16_t* titulos[] = {u"Preços última entrada/saída ", u"Preços penúltima entrada/saída ",
                                     u"Preços Antepenúltima entrada/saída "};
        // The price labels do not follow the numbered pattern of the fields, so their names are
        // listed apart. Both arrays are read with the same index and must keep the same order and
        // length as the loop's limit of 3.
        const char16_t* rotulosPreco[] = {u"lblPrecoUltEntrada", u"lblPrecoPenultEnt", u"lblPrecoAntPenultEnt"};
        // On this page the entry lists are built into the three groups and not into P, so P gets
        // its own layout here to stack them.
        auto* v = new QVBoxLayout(P);
        for (int i = 0; i < 3; ++i) {
            // The group box stands in for a page: montarItensCadProd builds the rows inside it,
            // just as it does for a whole tab.
            auto* grupo = new QGroupBox(QString::fromUtf16(titulos[i]), P);
            // Counts from 1 while i counts from 0: i = 0 gives Pr_Ult_Ent1 and i = 2 gives
            // Pr_Ult_Ent3. The number also keeps the names of the three groups apart in the shared
            // registry.
            const QString n = QString::number(i + 1);
            // The names of the group's fields, numbered as their row.
            const QString nomes[] = {u"Pr_Ult_Ent"_s + n,      u"Data_Ult_Ent"_s + n,   u"Quant_Ult_Ent"_s + n,
                                     u"Quant_Unid_Sai"_s + n,  u"NumNf"_s + n,          u"Fornec_Ult_Ent"_s + n,
                                     u"NomeFornecedor"_s + n,  u"CodEmpresa_Ult_Ent"_s + n, u"edtUnidEntrada"_s + n,
                                     u"edtPrecoSaid"_s + n};
            // The entries take plain pointers to UTF-16 text, so something has to own the
            // characters of these composed names. These strings do: they live to the end of the
            // loop's turn, past the call that reads them, and are not changed after c_str() has
            // been taken.
            std::u16string s[10];
            // Copies by position, so s[k] is always nomes[k], and the limit of 10 has to match the
            // number of names. A name inserted in the middle shifts the ones after it, and the
            // indexes in the entries below have to follow.
            for (int k = 0; k < 10; ++k)
                s[k] = nomes[k].toStdU16String();
            // Here each index meets its caption: s[0] is the unit price, s[5] the supplier's code
            // with s[6] its name beside it, and s[9] the price per unit sold. A wrong index would
            // not fail, it would put a field under another field's caption.
            montarItensCadProd(grupo, controles_,
                               {{'r', rotulosPreco[i], u"Preço unitário"},
                                {'n', s[0].c_str(), u"", 80, 2},
                                {'e', s[1].c_str(), u"Data", 75},
                                {'n', s[2].c_str(), u"Quant.", 60, 3},
                                {'n', s[3].c_str(), u"Quant. unid. saída", 60, 3},
                                {'/'},
                                {'e', s[4].c_str(), u"NF", 70},
                                {'e', s[5].c_str(), u"Fornecedor", 50},
                                {'e', s[6].c_str(), u"", 200},
                                {'/'},
                                {'e', s[7].c_str(), u"Empresa", 30},
                                {'e', s[8].c_str(), u"Unid. entrada", 40},
                                {'n', s[9].c_str(), u"Preço unid. saída", 80, 2}});
            v->addWidget(grupo);
        }
        // The stretch takes the height left over, so the three groups stay together at the top
        // instead of spreading over the page.
        v->addStretch();
    }
}

// Builds the page of free fields and the note. It is the plainest of the pages: the list does all
// the work and nothing is adjusted afterwards.
QWidget* TFCdProd::montarCamposPessoais()
{
    auto* pagina = new QWidget;
    // CampoLivre1 to CampoLivre4 are the labels; the fields the user types into have Ed in front,
    // as EdCampoLivre1. The first two fields are given 200 and 20, the last two 400 and 50, so the
    // four are not interchangeable. The text of DicaLabel is broken by hand into three short lines
    // to stand beside the note.
    montarItensCadProd(pagina, controles_,
                       {{'r', u"CampoLivre1", u"Campo Livre 1", 90},
                        {'e', u"EdCampoLivre1", u"", 200, 20},
                        {'/'},
                        {'r', u"CampoLivre2", u"Campo Livre 2", 90},
                        {'e', u"EdCampoLivre2", u"", 200, 20},
                        {'/'},
                        {'r', u"CampoLivre3", u"Campo Livre 3", 90},
                        {'e', u"EdCampoLivre3", u"", 400, 50},
                        {'/'},
                        {'r', u"CampoLivre4", u"Campo Livre 4", 90},
                        {'e', u"EdCampoLivre4", u"", 400, 50},
                        {'/'},
                        {'r', u"LbObservacao", u"Observação"},
                        {'/'},
                        {'x', u"Observacao", u"", 520, 200},
                        {'r', u"DicaLabel", u"Para sair \r\ndo campo \r\nTecle <TAB>."}});
    return pagina;
}

// Builds the page that lists the product's applications: a search text, the way to search and a
// table to tick. The table's look is finished by hand after the list, as the entries have no place
// for column widths.
QWidget* TFCdProd::montarAplicacoes()
{
    auto* pagina = new QWidget;
    // Both columns have an empty caption after the equals sign; CHECKED comes first and APLICACAO
    // second, and the widths set below count on that order.
    montarItensCadProd(pagina, controles_,
                       {{'[', u"GbAplicacoes", u"Aplicações do Produto"},
                        {'r', u"lblBuscaAplic", u"Pesquisa Aplicações"},
                        {'E', u"edtBuscaAplic", u"", 300},
                        {'g', u"rgpOpcaoPesq", u"Opção de Pesquisa", 0, 2, u"Iniciando|Contendo"},
                        {'/'},
                        {'t', u"dbgAplicacoes", u"", 610, 380, u"CHECKED=|APLICACAO="},
                        {']'}});
    // The unchecked cast holds as long as dbgAplicacoes is a 't' entry, which builds a
    // QTableWidget.
    auto* grade = static_cast<QTableWidget*>(controles_.Controle(u"dbgAplicacoes"_s));
    // With both captions empty the header would be a blank strip, so it is hidden.
    grade->horizontalHeader()->hide();
    // A narrow column for the tick and a wide one for the text: 20 + 580 = 600, which leaves 10 of
    // the 610 given to the table in its entry.
    grade->setColumnWidth(0, 20);
    grade->setColumnWidth(1, 580);
    // Index 0 is the first choice of the entry, Iniciando, so the search begins with texts that
    // start with what was typed, and the group never opens with nothing chosen.
    controles_.DefinirIndice(u"rgpOpcaoPesq"_s, 0);
    return pagina;
}

// Builds the page for data that only certain kinds of product need: medicines, fuels, pesticides,
// paints and outside catalogues. Each kind has its own rows or group in the list, so one can be
// changed without disturbing the others.
QWidget* TFCdProd::montarComplementos()
{
    auto* pagina = new QWidget;
    // Groups can be nested: GbMotivoIsencaoANVISA is opened inside GbProdFarmaceuticos, which is
    // why two ']' follow each other, the first closing the inner one. The box ckAgrotoxico stands
    // before gbAgrotoxico and not inside it, so hiding or disabling that group leaves the box
    // usable. cbxTipoMatEmbalagem gets no choices in its entry.
    montarItensCadProd(
        pagina, controles_,
        {{'[', u"GbProdFarmaceuticos", u"Medicamento e matérias-primas farmacêuticas"},
         {'g', u"rgTipoLista", u"Tipo de Lista (produtos farmacêuticos)", 0, 4, u"Não utiliza|Positiva|Negativa|Neutra"},
         {'/'},
         {'r', u"LblRegistroANVISA", u"Número Registro ANVISA"},
         {'n', u"RegistroANVISA", u"", 110, 0},
         {'k', u"chkIsentoANVISA", u"Isento"},
         {'/'},
         {'[', u"GbMotivoIsencaoANVISA", u"Motivo de isenção da ANVISA (0/255)"},
         {'x', u"MotivoIsencaoANVISA", u"", 560, 40},
         {']'},
         {']'},
         {'/'},
         {'r', u"LbProdutoAnp", u"Produto ANP"},
         {'e', u"EdCodAnp", u"", 90},
         {'l', u"DBLProdutoANP", u"", 300},
         {'/'},
         {'r', u"lblPercGLPDerivado", u"GLP Derivado %"},
         {'n', u"edtPercGLPDerivado", u"", 60, 4},
         {'r', u"lblPercGasNatural", u"Gás Nacional %"},
         {'n', u"edtPercGasNatural", u"", 60, 4},
         {'r', u"lblPercGasNaturalInternacional", u"Gás Internacional %"},
         {'n', u"edtPercGasNaturalInternacional", u"", 60, 4},
         {'/'},
         {'r', u"lblpbio", u"Índice de mistura do Biodiesel %"},
         {'n', u"edtpBio", u"", 60, 4},
         {'n', u"edtPercPadraoDiferimento", u"% Padrão diferimento", 60, 2},
         {'/'},
         {'k', u"ckAgrotoxico", u"Agrotóxico"},
         {'[', u"gbAgrotoxico", u""},
         {'r', u"lblCodigoMAPA", u"Código MAPA"},
         {'e', u"CodigoMAPA", u"", 60, 7},
         {'r', u"lblCodigoEmbalagem", u"Código Embalagem"},
         {'e', u"CodigoEmbalagem", u"", 60, 7},
         {'/'},
         {'r', u"lblTipoMatEmbalagem", u"Tipo e Material da Embalagem"},
         {'c', u"cbxTipoMatEmbalagem", u"", 250},
         {']'},
         {'/'},
         {'[', u"gbSelfColor", u"SelfColor"},
         {'r', u"LbSelfColor", u"Associar produto SelfColor ao produto atual"},
         {'/'},
         {'e', u"edtCodSelfColor", u"", 60},
         {'l', u"cmbDescSelfColor", u"", 200},
         {']'},
         {'[', u"gbShotColor", u"ShotColor"},
         {'r', u"LbShotColor", u"Associar produto ShotColor ao produto atual"},
         {'/'},
         {'e', u"edtCodShotColor", u"", 60},
         {'l', u"cmbDescShotColor", u"", 200},
         {']'},
         {'/'},
         {'k', u"chkCatalogoDigital", u"Integra Catálogo Digital"},
         {'s', u"btnCatalogoDigital", u"?"},
         {'k', u"chkImportaLandix", u"Importar produto para Landix"},
         {'s', u"btnInfor", u"?"},
         {'k', u"chkDescontoManga", u"Gera desconto manga"}});
    // Starts on the first of the four choices, "Não utiliza", so a product is not taken for a
    // listed medicine unless someone says so.
    controles_.DefinirIndice(u"rgTipoLista"_s, 0);
    return pagina;
}

// Builds the panel of command buttons from a table, in a grid of two rows of eight. It only names,
// labels and registers the buttons; no click is connected here, so whoever handles them finds them
// by the names in the table.
QWidget* TFCdProd::montarPainelBotoes()
{
    // Unlike the pages, the panel is made a child of the form at once, so it has an owner even
    // before it is placed in a layout.
    auto* painel = new QWidget(this);
    painel->setObjectName(u"PanelBtns"_s);
    controles_.Registrar(painel);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(2, 2, 2, 2);
    // With margins and gaps of 2 and the minimum width of 60 set below, a row of eight needs at
    // least 8 * 60 + 7 * 2 + 2 * 2 = 498 pixels.
    grade->setSpacing(2);
    // The order of this table is the order on the screen, from left to right and then down, so an
    // entry inserted in the middle moves all the buttons after it. The keys such as F2 and F5 in
    // the tips are only text here; no shortcut is set in this method. The & in a caption marks the
    // letter used with Alt.
    const struct {
        const char16_t* nome;
        const char16_t* legenda;
        const char16_t* dica;
    } botoes[] = {{u"BtInc", u"Incluir", u"F2 - Inclusão"},
                  {u"BtCons", u"Consultar", u"F5 - Consulta"},
                  {u"BtAlt", u"Alterar", u"F3 - Alteração"},
                  {u"BtExc", u"Excluir", u"F4 - Exclusão"},
                  {u"BtPesq", u"Pesquisar", u"F8 - Pesquisa. Botão direito mouse configura"},
                  {u"BtLista", u"Listar", u"F6 - Listagem"},
                  {u"BtProcura", u"Seleção", u"F7 - Seleção de Produtos"},
                  {u"BtSair", u"Sair", u"Sair"},
                  {u"BtOk", u"&Ok", u"&Ok"},
                  {u"BtCancelar", u"&Cancelar", u"&Cancelar"},
                  {u"BtAnterior", u"Anterior", u"Anterior"},
                  {u"BtProximo", u"Próximo", u"Próximo"},
                  {u"BtEtiqueta", u"Etiquetas", u"Etiquetas"},
                  {u"btExportar", u"Exportar", u"Exporta produtos para o banco de dados remoto"},
                  {u"BtConfig", u"Configurar", u"Configurar"},
                  {u"btDadosECommerce", u"E-Commerce", u"Dados de E-Commerce"}};
    int i = 0;
    for (const auto& b : botoes) {
        auto* botao = new QPushButton(QString::fromUtf16(b.legenda), painel);
        botao->setObjectName(QString::fromUtf16(b.nome));
        botao->setToolTip(QString::fromUtf16(b.dica));
        // In a dialog a push button can become the one that Enter presses. Switching that off
        // keeps Enter, typed in a field, from setting off a command such as Excluir.
        botao->setAutoDefault(false);
        // Sixteen buttons in two rows share the window's 655 pixels.
        botao->setMinimumWidth(60);
        controles_.Registrar(botao);
        // The quotient gives the row and the remainder the column: BtInc, i = 0, goes to row 0,
        // column 0; BtSair, i = 7, closes the first row; BtOk, i = 8, opens the second;
        // btDadosECommerce, i = 15, ends it. A seventeenth button would start a third row.
        grade->addWidget(botao, i / 8, i % 8);
        ++i;
    }
    // The panel is not placed here; the caller has to put it into the form's layout.
    return painel;
}
