/*
 * Holds the program's menu as a table built once on first use, and two registries of screen
 * factories: one keyed by menu item name, the other by form name for screens outside the menu. The
 * main window reads the table to build its menu and tool bar and to decide what a click does, and
 * asks the registries for the factory of a screen. Other screens ask for a screen through
 * AbrirTelaMenu and AbrirTelaForm, which hand the name to whatever opener is registered at that
 * moment and tell the user when there is none.
 */
#include "shell/menu/screens/menu_itens.h"

#include "core/funcoes/message_util.h"

#include <QHash>
#include <QStringList>

namespace {

using C = TCursorMenu;
using V = TVerificacaoMenu;
using A = TAcaoMenu;

// These captions are also path keys: a row belongs to a menu when the first part of its Caminho
// equals one of them to the letter, "&" included. They are built during static initialisation, so
// the table must not be asked for from another file's static initialiser, which could run earlier.
const QString kConsultas = QStringLiteral("&Consultas");
const QString kCadastros = QStringLiteral("C&adastros");
const QString kRelatorios = QStringLiteral("&Relatórios");
const QString kMovimentos = QStringLiteral("&Movimentos");
const QString kUtilitarios = QStringLiteral("&Utilitários");

// Fills the columns that differ in nearly every row. Verificacao, Acao, Visivel and JanelaTopo
// keep the defaults of the struct; a row that needs another value changes it through l.last()
// right after being added.
TItemMenu item(const QString& Caminho, const QString& Nome, const QString& Caption, const QString& Hint,
               const QString& Atalho, const QString& Classe, C Cursor, const QString& Botao = {})
{
    TItemMenu i;
    i.Caminho = Caminho;
    i.Nome = Nome;
    i.Caption = Caption;
    i.Hint = Hint;
    i.Atalho = Atalho;
    i.Classe = Classe;
    i.Cursor = Cursor;
    i.Botao = Botao;
    return i;
}

// The order of the rows is the order on screen, for the menus and for the tool-bar buttons. An
// l.last() line belongs to the row just above it, so a new row must not be put between the two.
QList<TItemMenu> montarItens()
{
    QList<TItemMenu> l;
    // Stands for "none" in the shortcut and class columns.
    const QString sem;
    // Consultas
    l << item(kConsultas, "SldaEnt1", "&Saldo a Entregar", "FCSaldoEntregar", "Ctrl+S", "TFCSaldoEntregar", C::Padrao);
    l << item(kConsultas, "MvPer1", "&Movimento por Pedido", "FCMovPed", "Ctrl+E", "TFCMovPed", C::Padrao);
    l << item(kConsultas, "MvProd", "Movimento de &Produto", "FCMoProd", "Ctrl+P", "TFCMoProd", C::Padrao);
    l << item(kConsultas, "PedCli", "Pedidos &Clientes", "FcMoPeCl", sem, "TFcMoPeCl", C::Padrao);
    l << item(kConsultas, "GMvPr", "&Gráfico de Movimentação por Produto", "FCGrMovProd", sem, "TFCGrMovProd",
              C::Padrao);
    // A hidden row still gets its action in the menu bar, only an invisible one, so its name can
    // still be looked up.
    l.last().Visivel = false;

    // Cadastros
    const QString cli = kCadastros + "/&Clientes";
    // A submenu has no row of its own. It is created when the first row with its path is reached,
    // and that row decides its place: Filiais comes after "Tipo de Operações" because CadFil does,
    // although its path is defined up here.
    const QString pro = kCadastros + "/&Produtos";
    const QString fil = kCadastros + "/&Filiais";
    const QString par = kCadastros + "/&Parâmetros";
    l << item(cli, "Clientes", "&Clientes", "FCadClie", "Ctrl+N", "TFCadClie", C::Seta, "SpCliente");
    l << item(cli, "StClient", "Cl&assificação de Clientes", "FCdClCli", sem, "TFCdClCli", C::Seta);
    l << item(cli, "LibCad", "&Liberação do Cadastro", "FLibCad", sem, "TFLiBCad", C::Seta);
    l << item(cli, "Crdito1", "Cr&édito", "FIncCr", sem, "TFIncCr", C::Seta);
    // Ctrl+P is also the shortcut of MvProd, which comes earlier in the table and so keeps it;
    // this item is left without one in the menu bar.
    l << item(pro, "CadPrd", "&Produtos", "FCdProd", "Ctrl+P", "TFCdProd", C::Seta, "spProduto");
    l << item(pro, "CadGrup", "&Grupos", "FCdGrupo", sem, "TFCdGrupo", C::Seta);
    l << item(pro, "CadSbGr", "&SubGrupos", "FCdProSG", sem, "TFCdProSG", C::Seta);
    l << item(pro, "ClasFis", "&Classificação Fiscal", "FCdClasFi", sem, "TFCdClasFi", C::Seta);
    l << item(pro, "UniVenda", "&Unidades de Venda", "FCdUnid", sem, "TFCdUnid", C::Seta);
    l << item(pro, "PerfImpo", "Perfil de Imposto", "PerfImpo", sem, "TfrmPerfilImposto", C::Padrao);
    l << item(kCadastros, "SegMerca", "Segmento de mercado", "CdSegm", sem, "TCdSegm", C::Seta);
    l << item(kCadastros, "Cidades1", "&Cidades", "CadCid", sem, "TCadCid", C::Seta);
    l << item(kCadastros, "Estados1", "&Estados", "CadEst", sem, "TCadEst", C::Seta);
    l << item(kCadastros, "CadVend", "&Vendedores", "FCdVende", sem, "TFCdVende", C::Seta);
    l << item(kCadastros, "Compra", "Compradores", "FComprador", sem, "TFComprador", C::Seta);
    l << item(kCadastros, "CadUsu", "&Usuarios", "CadUsuarios", "Ctrl+U", "TCadUsuarios", C::Seta);
    l << item(kCadastros, "CadTrans", "&Transportadora", "FCadTrans", sem, "TFCadTrans", C::Seta);
    l << item(kCadastros, "CadRota", "&Rotas", "FCdRotas", sem, "TFCdRotas", C::Seta);
    l << item(kCadastros, "CadOper", "Tipo de &Operações", "CadTipoOp", sem, "TCadTipoOP", C::Padrao);
    l << item(fil, "CadFil", "&Filiais", "CadFili", sem, "TCadFili", C::Seta);
    l << item(fil, "CodCNAE", "&Código CNAE", "CadCNAE", sem, "TfrmCadCNAE", C::Padrao);
    l << item(par, "CadLocal", "Locais", "FCdPaPed", sem, "TFCdPaPed", C::Padrao);
    l << item(par, "Locais1", "&Gerais", "FCdPaFa", sem, "TFCdPaFa", C::Padrao);
    l << item(par, "ParaNFe", "NF-e", "FCdPaNfe", sem, "TFCdPaNfe", C::Padrao);
    l << item(par, "ParaComp", "Compras", "FParaCmp", sem, "TFParaCmp", C::Seta);
    l << item(kCadastros, "Fornec", "Fornecedores", "FCdForne", sem, "TFCdForne", C::Seta);

    // Relatórios
    const QString ped = kRelatorios + "/&Pedidos";
    const QString pers = kRelatorios + "/Relatórios Personalizados";
    l << item(ped, "RlPedCli", "Por &Cliente", "FrPedidoCliente", sem, "TFrPedidoCliente", C::Padrao);
    l << item(ped, "RlPedSl", "Com &Saldo", "FRlPedSado", sem, "TFRlPedSado", C::Padrao, "PedComSaldo");
    l << item(ped, "RlPedCid", "Por Ci&dade/Período", "FrPedCid", sem, "TFrPedCid", C::Padrao);
    l << item(ped, "RlPedVen", "Por &Vendedor", "FPedVend", sem, "TFPedVend", C::Padrao);
    l << item(kRelatorios, "RlMovPed", "&Movimentação por Pedido", "FRMovPed", sem, "TFRMovPed", C::Padrao);
    l << item(kRelatorios, "RSalEntr", "&Saldos a Entregar", "FRlSalEn", sem, "TFRlSalEn", C::Padrao);
    l << item(kRelatorios, "VenCidad", "&Vendas por Cidade", "FrVenCid", sem, "TFrVenCid", C::Padrao);
    l << item(kRelatorios, "VendPer", "V&endas por Período", "FrVenPer", sem, "TFrVenPer", C::Padrao);
    l << item(kRelatorios, "VendProd", "Ven&das/Saídas por Produto", "FVenProd", sem, "TFVenProd", C::Padrao);
    l << item(kRelatorios, "VendGrup", "Vendas por &Grupo de Produto", "fGruProd", sem, "TFGruProd", C::Padrao);
    l << item(kRelatorios, "AutPer", "&Autorizações por Período", "FAutPer", sem, "TFAutPer", C::Padrao);
    l << item(kRelatorios, "MovVend", "Movimen&tação de Vendas/Saídas", "FMoVenSa", sem, "TFMoVenSa", C::Padrao);
    l << item(kRelatorios, "NFEmit", "Notas &Fiscais Emitidas", "FrlNotFisEmi", sem, "TFRlNotFisEmi", C::Padrao);
    l << item(kRelatorios, "VendCli", "Vendas por Cli&ente", "FRlVendClienteFRlVendCidades", sem,
              "TFRlVendCliente", C::Padrao);
    l << item(kRelatorios, "MovEst", "M&ovimento de Estoque por Item", "FRlMovEstItem", sem, "TFRlMovEstItem",
              C::Padrao);
    l << item(kRelatorios, "ProdCid", "Ve&ndas de Produtos por Cidade", "FRlVendProdCid", sem, "TFRlVendProdCid",
              C::Padrao);
    l << item(kRelatorios, "CliNComp", "Clientes &Que Não Compraram por Período", "FRlClienteNaoCompra", sem,
              "TFRlClienteNaoCompra", C::Seta, "SpbClieInatv");
    l << item(kRelatorios, "VenMen", "Vendas &Mensal/Cidade", "FRlMensalVendas", sem, "TFRlMensalVendas", C::Seta);
    l << item(kRelatorios, "RelPromi", "Promissória", "FRelPromissoria", sem, "TFRelPromissoria",
              C::SemAmpulheta);
    l << item(kRelatorios, "EBolNF", "Emissão de &Boleta por NF", "FEBolNF", sem, "TFEBolNF", C::Seta);
    l << item(kRelatorios, "RPedProd", "Recebimento por Produto", "RlPedProduto", sem, "TFPedProduto", C::Seta);
    // The first row with this path puts the submenu between "Recebimento por Produto" and
    // "Controle de Vendas".
    l << item(pers, "GerReSim", "Geração de Relatórios Simples", "FRlGRelConf", sem, "TFRlGRelConf", C::Seta);
    l << item(pers, "RlComLay", "&Relatório com Layout", "FGRelRelatorio", sem, "TFGRelRelatorio", C::Seta);
    l << item(pers, "Simples", "&Exportação/Relatório Simples", "FGRelExporta", sem, "TFGRelExporta", C::Seta);
    l << item(pers, "ImQryLay", "&Importa Query/Layout", "FGRelInQryLay", sem, "TFGRelInQryLay", C::Seta);
    l << item(kRelatorios, "CtrlVen1", "Controle de Vendas", "CtrlVen1", sem, "TFrmReConVend", C::Seta);

    // Movimentos
    l << item(kMovimentos, "Lanca", "&Lançamentos", "FLanca", "Ctrl+F2", "TFLanca", C::Seta, "LancPedido");
    // Makes ExecutaItem check the parameters of this kind of movement first; if the check fails,
    // the screen is not opened.
    l.last().Verificacao = V::Lancamento;
    l << item(kMovimentos, "SaidPed", "&Saída de Pedidos", "fSaidaProduto", "Ctrl+F3", "TFSaidaProduto", C::Seta,
              "SaidaPedido");
    l.last().Verificacao = V::SaidaPedido;
    l << item(kMovimentos, "DigEmNf", "&Digitação/Emissão de Nf", "FDigEmNf", "Ctrl+F4", "TFDigEmNf", C::Seta,
              "SpDigEmiNF");
    l << item(kMovimentos, "EmisNf", "&Emitir Nota Fiscal", "FNfVarPed", "Ctrl+F5", "TFNfVarPed", C::Seta, "SpbEmNf");
    l.last().Verificacao = V::EmissaoNF;
    l << item(kMovimentos, "CanFat", "&Cancelar Faturamento", "FCancFat", "Ctrl+F6", "TFCancFat", C::Seta,
              "SpbCancelaFat");
    l << item(kMovimentos, "ManutOc", "Manutenção de O.C's de Produtos", "FManutOC", "Ctrl+F7", "TFManutOc",
              C::Seta);
    l << item(kMovimentos, "BoletaNf", "&Boleta Bancaria de NF", "FCSaldoEntregar", sem, sem, C::Seta);
    l.last().Visivel = false;
    // The row has no class and no screen: running it by name only shows the message that the
    // routine is not implemented.
    l.last().Acao = A::NaoImplementada;

    // Utilitários
    l << item(kUtilitarios, "TabPDV1", "&Tabulação de Lançamentos", "FTabLancamentos", sem, "TFTabLancamentos",
              C::Padrao);
    l << item(kUtilitarios, "TabSaida", "T&abulação de Saídas", "FTabSaidas", sem, "TFTabSaidas", C::Padrao);
    l << item(kUtilitarios, "TabNf", "Ta&bulação de NF", "FTabNf", sem, "TFTabNF", C::Seta);
    l << item(kUtilitarios, "TabOc", "Tabulação de O.C's de Produtos", "FTabOcs", sem, "TFTabOc", C::SemAmpulheta);
    l << item(kUtilitarios, "Elimina", "&Eliminação de Dados", "FElimDad", sem, "TFElimDad", C::Seta);
    l << item(kUtilitarios, "AtualBD", "Atualiza &Base de Dados", "FAtuaBD", sem, "TFrmAtualizaBD", C::Seta);
    // The screen is opened as a window of its own, owned by the main window, and so is not counted
    // among the open child windows.
    l.last().JanelaTopo = true;
    l << item(kUtilitarios, "AcesRmto", "Acesso Remoto", "AcesRmto", sem, "TfrmAcessoRemoto", C::Padrao);
    l.last().JanelaTopo = true;
    l << item(kUtilitarios, "ChatQVD", "Chat", "Clique aqui para acionar o suporte via chat", sem, "TChatQVDBO",
              C::SemAmpulheta, "btnChatOnline");
    // With an action other than Tela no factory is looked up, and NomeForm gives an empty name
    // although the row has a class.
    l.last().Acao = A::Chat;
    l << item(kUtilitarios, "FaleCRC", "Fale com o CRC",
              "Clique aqui para acessar o formulário de contato com a Central de Relacionamentos da QVD", sem,
              "TfrmFaleComCRC", C::Padrao);
    l << item(kUtilitarios, "INFVER", "O que tem de novo no Movanta",
              "Clique aqui para acessar o informativo de versão", sem, sem, C::SemAmpulheta);
    l.last().Acao = A::InformativoVersao;
    l << item(kUtilitarios, "UnivQVD", "Universidade QVD", "Clique aqui para visitar o site da Universidade QVD", sem,
              sem, C::SemAmpulheta);
    l.last().Acao = A::Universidade;
    l << item(kUtilitarios, "Sair1", "&Sair", "Sair", sem, sem, C::SemAmpulheta);
    l.last().Acao = A::Sair;
    return l;
}

// The map lives inside the function so that it is built by the first caller. Registrations made
// during static initialisation of other files thus find it ready, whatever the order in which the
// files are initialised.
QHash<QString, FabricaTelaMenu>& fabricas()
{
    static QHash<QString, FabricaTelaMenu> f;
    return f;
}

// Kept apart from the map above because its keys are form names, not item names.
QHash<QString, FabricaTelaMenu>& fabricasForm()
{
    static QHash<QString, FabricaTelaMenu> f;
    return f;
}

}  // namespace

QString TItemMenu::NomeForm() const
{
    // "TFCadClie" gives "FCadClie". The case of the class is kept: "TFLiBCad" gives "FLiBCad",
    // which is not equal to the "FLibCad" in that row's hint, so a comparison that minds case must
    // use the class spelling.
    if (Acao != TAcaoMenu::Tela || Classe.isEmpty())
        return {};
    return Classe.mid(1);
}

const QStringList& MenusPrincipais()
{
    // Every path in the table must start with one of these, since the menu builder makes the top
    // menus from this list and hangs the submenus under them.
    static const QStringList menus{kConsultas, kCadastros, kRelatorios, kMovimentos, kUtilitarios};
    return menus;
}

const QList<TItemMenu>& ItensMenu()
{
    // Built at the first call and never changed afterwards, so references and pointers to its rows
    // stay valid while the program runs.
    static const QList<TItemMenu> itens = montarItens();
    return itens;
}

const TItemMenu* ItemMenu(const QString& Nome)
{
    // Compares the whole name, case included. The result points into the table itself, so the
    // caller must not delete it.
    for (const TItemMenu& i : ItensMenu())
        if (i.Nome == Nome)
            return &i;
    return nullptr;
}

void RegistrarTelaMenu(const QString& NomeItem, FabricaTelaMenu Fabrica)
{
    // A second registration under the same name replaces the first.
    fabricas().insert(NomeItem, std::move(Fabrica));
}

void RemoverTelaMenu(const QString& NomeItem)
{
    fabricas().remove(NomeItem);
}

FabricaTelaMenu TelaMenu(const QString& NomeItem)
{
    // An unknown name gives an empty function, which the caller must test before calling.
    return fabricas().value(NomeItem);
}

void AbrirTelaMenu(const QString& NomeItem)
{
    // The opener decides what happens next. With the main window's one, the item goes through the
    // same checks as a click in the menu and an open screen is brought forward instead of created
    // again.
    if (const auto& abridor = Registro<AbridorTelaMenu>::atual())
        abridor(NomeItem);
    else
        TMessageUtil::MostrarInformacao(QStringLiteral("Rotina não implementada!"));
}

void RegistrarTelaForm(const QString& NomeForm, FabricaTelaMenu Fabrica)
{
    // As with the menu screens, the last factory registered for a name wins.
    fabricasForm().insert(NomeForm, std::move(Fabrica));
}

void RemoverTelaForm(const QString& NomeForm)
{
    fabricasForm().remove(NomeForm);
}

FabricaTelaMenu TelaForm(const QString& NomeForm)
{
    return fabricasForm().value(NomeForm);
}

void AbrirTelaForm(const QString& NomeForm)
{
    // The opener is a separate registration from the one for menu items, so each has to be set and
    // cleared on its own.
    if (const auto& abridor = Registro<AbridorTelaForm>::atual())
        abridor(NomeForm);
    else
        TMessageUtil::MostrarInformacao(QStringLiteral("Rotina não implementada!"));
}
