/*
 * Runs the salesperson register's search panel, with its type and territory filters, and prints
 * the salesperson list. BtPesqClick must come first: it fills the filters that btnPesquisarClick
 * and the territory methods read. The rows found stay in resultado_, apart from the register's own
 * state, so a chosen row reaches the engine by its code through localizaDaGrade. BtVoltarClick
 * empties the territory list and restores the data panel. The printed list makes its own query and
 * does not depend on the search.
 */
#include "registers/partners/pesquisa_vendedores.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/visao_cad_vende.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with the grid's keys and also with estado_.UltimaTecla, which tells whether a territory
// field was entered or left with Enter.
constexpr int kEnterPesquisaVendedores = 13;
constexpr int kDeletePesquisaVendedores = 46;

// The grid's columns, in order.
const char* const kColunasPesquisaVendedores[] = {"NOME",      "CODVENDEDOR", "CGCCPF", "ENDERECO", "BAIRRO",
                                                  "CODCIDADE", "ESTADO",      "CEP",    "TELEFONE", "COMISSAO"};

// The type filter's entries with the letter each one asks for.
const QList<QPair<QString, QString>>& tiposPesquisaVendedores()
{
    static const QList<QPair<QString, QString>> t = {
        {u"Todos"_s, QString()},        {u"Vendedor"_s, u"V"_s},   {u"Atendente"_s, u"A"_s},
        {u"Colaboradores"_s, u"C"_s},   {u"Supervisor"_s, u"S"_s}, {u"Preposto"_s, u"P"_s},
    };
    return t;
}

// What the search panel hides of the data panel and of the buttons, and
// shows again on the way back.
const char* const kEscondidosPesquisaVendedores[] = {
    "CodPraca",      "MostraPraca",      "CodRota",     "MostraRota",  "CodRota2",      "MostraRota2",
    "CodRota3",      "MostraRota3",      "CodRota4",    "MostraRota4", "CodRota5",      "MostraRota5",
    "CodRota6",      "MostraRota6",      "CodRota7",    "MostraRota7", "CodRota8",      "MostraRota8",
    "CodRota9",      "MostraRota9",      "CodRota0",    "MostraRota0", "ckMudaPrecoPDV", "lblSupervisor",
    "CodSupervisor", "MostraSupervisor", "CodTipoPes",  "MostraTipoPes", "CGCCPF",      "CodEmpresa",
    "MostraEmpresa", "BtInc",            "BtAlt",       "BtExc",       "BtCons",        "BtPesq",
    "BtSair",        "BtLista",          "BtOk",        "BtCancelar",  "btnVideoTrei",
};

}  // namespace

// Both query objects work on the one connection given here.
TPesquisaVendedores::TPesquisaVendedores(IVisaoCadVende& Visao, TEstadoCadVende& Estado, TCustomConnection* Conexao,
                                         IMotorCadVende& Motor, ITiposVendedor& Tipos)
    : visao_(Visao), estado_(Estado), motor_(Motor), tipos_(Tipos), consultas_(Conexao), enderecos_(Conexao)
{
}

bool TPesquisaVendedores::PainelVisivel() const
{
    return visao_.Visivel(u"PainelPesquisa"_s);
}

void TPesquisaVendedores::mostraEscondidos(bool Sim)
{
    // Hiding and showing use the same list, so whatever BtPesqClick hides here comes back in
    // BtVoltarClick.
    for (const char* c : kEscondidosPesquisaVendedores)
        visao_.Mostrar(QString::fromLatin1(c), Sim);
}

void TPesquisaVendedores::mostraGrade()
{
    // Grid rows keep the order of resultado_, which lets localizaDaGrade use the grid's row number
    // as an index.
    QList<QStringList> linhas;
    for (const QVariantHash& l : resultado_) {
        QStringList linha;
        for (const char* c : kColunasPesquisaVendedores)
            linha << db::TextoDaLinha(l, QString::fromLatin1(c)).trimmed();
        linhas << linha;
    }
    visao_.DefinirGrade(linhas);
    // Each redraw puts the cursor on the first row; an empty grid gets -1, which localizaDaGrade
    // refuses.
    visao_.DefinirLinhaGrade(linhas.isEmpty() ? -1 : 0);
}

// ------------------------------------------------------------ the panel

void TPesquisaVendedores::BtPesqClick()
{
    // Tested before anything is hidden, so an empty register leaves the screen as it was.
    if (estado_.Vazio()) {
        TMessageUtil::MostrarAlerta(u"Não existem vendedores cadastrados!"_s);
        return;
    }
    mostraEscondidos(false);
    visao_.Mostrar(u"btnImportar"_s, false);
    estado_.RegistroNaTela = true;
    // Mode "P" lasts while the panel is open; BtVoltarClick clears it.
    estado_.Opcao = u"P"_s;
    tipos_.PHabilitaNetworkMarketing(false);
    visao_.Habilitar(u"CodVendedorResponsavel"_s, false);
    visao_.Habilitar(u"MostraVendedorResponsavel"_s, false);
    visao_.DefinirIndice(u"TipoVendedor"_s, -1);
    // Filled only while the group has no items, so a later opening keeps the type chosen before.
    if (visao_.Itens(u"rgrTipoVend"_s).isEmpty()) {
        QStringList tipos;
        for (const auto& t : tiposPesquisaVendedores())
            tipos << t.first;
        visao_.DefinirColunas(u"rgrTipoVend"_s, 3);
        visao_.DefinirItens(u"rgrTipoVend"_s, tipos);
        visao_.DefinirIndice(u"rgrTipoVend"_s, 0);
    }
    visao_.Mostrar(u"PainelDados"_s, false);
    visao_.Mostrar(u"PainelPesquisa"_s, true);
    // Read again at each opening. The names go to the control in the order of pracas_, so an index
    // in MostraPracaPesq is also an index in pracas_.
    pracas_ = enderecos_.Pracas();
    QStringList nomes;
    for (const TCodigoNomeVendedor& p : pracas_)
        nomes << p.Nome;
    visao_.DefinirItens(u"MostraPracaPesq"_s, nomes);
    // The code field may still hold a territory, and the new items need its name selected again.
    CodPracaPesqChange();
    visao_.Mostrar(u"BtVoltar"_s, true);
    visao_.Habilitar(u"BtVoltar"_s, true);
    visao_.Focar(u"Vendedor"_s);
    tipos_.PAjustaTipoPreposto();
}

void TPesquisaVendedores::btnPesquisarClick()
{
    TFiltroPesquisaVendedores filtro;
    filtro.Texto = visao_.Texto(u"Vendedor"_s);
    const int indice = visao_.Indice(u"rgrTipoVend"_s);
    const QString item = visao_.Itens(u"rgrTipoVend"_s).value(indice);
    for (const auto& t : tiposPesquisaVendedores())
        if (t.first == item)
            filtro.Tipo = t.second;
    filtro.Prepostos = filtro.Tipo == u"P"_s;
    filtro.CodPraca = visao_.Texto(u"CodPracaPesq"_s).trimmed();
    // Depends on the setting alone and not on the type chosen; any value other than "N" leaves it
    // false.
    filtro.SemPrepostos = estado_.Usavendedor2 == u"N"_s;
    resultado_ = consultas_.Pesquisa(filtro);
    mostraGrade();
    visao_.Focar(u"GridVendedor"_s);
}

bool TPesquisaVendedores::localizaDaGrade()
{
    const int linha = visao_.LinhaGrade();
    // Covers an empty grid and a row number that no longer fits the result; callers then do
    // nothing and no message appears.
    if (linha < 0 || linha >= resultado_.size())
        return false;
    // The search's rows are not the register's, so the engine is positioned by code; its answer
    // decides whether the caller goes on.
    return motor_.Localizar(db::TextoDaLinha(resultado_[linha], u"CODVENDEDOR"_s).trimmed());
}

void TPesquisaVendedores::GridVendedorDblClick()
{
    // Must run before resultado_ is cleared, because the code is read from it. If the engine does
    // not find the code, the panel and its result stay.
    if (!localizaDaGrade())
        return;
    visao_.DefinirTexto(u"Vendedor"_s, QString());
    resultado_.clear();
    mostraGrade();
    motor_.Voltacons();
}

void TPesquisaVendedores::GridVendedorKeyDown(int Tecla)
{
    if (Tecla == kEnterPesquisaVendedores)
        GridVendedorDblClick();
    else if (Tecla == kDeletePesquisaVendedores)
        GridVendedorDelete();
}

void TPesquisaVendedores::GridVendedorDelete()
{
    // The access level is tested first, so without level "3" the register's position is not
    // touched.
    if (visao_.NivelAcesso() != u"3"_s || !localizaDaGrade())
        return;
    // The engine was positioned by localizaDaGrade; the record is shown before its deletion is
    // started.
    motor_.PMostraDados();
    motor_.PExclui(true);
}

void TPesquisaVendedores::BtVoltarClick()
{
    motor_.Reabrir();
    mostraEscondidos(true);
    // These controls are not in the hidden list, so they are shown one by one; the three below
    // appear only when Usavendedor2 is "S".
    visao_.Mostrar(u"lblVendedorResponsavel"_s, true);
    visao_.Mostrar(u"CodVendedorResponsavel"_s, true);
    if (estado_.Usavendedor2 == u"S"_s) {
        for (const char* c : {"MostraVendedorResponsavel", "lblLinksForcaVenda", "LinksForcaVendaPrepostos"})
            visao_.Mostrar(QString::fromLatin1(c), true);
    }
    estado_.RegistroNaTela = false;
    // The mode is cleared before PCamposLimpa and HabilitaOpcao, so both run with no mode set.
    estado_.Opcao.clear();
    motor_.PCamposLimpa();
    motor_.HabilitaOpcao();
    visao_.Mostrar(u"PainelDados"_s, true);
    visao_.Mostrar(u"PainelPesquisa"_s, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    // The list and the control's items are emptied together, so no index in the control outlives
    // the territory it stood for.
    pracas_.clear();
    visao_.DefinirItens(u"MostraPracaPesq"_s, {});
    tipos_.PHabilitaNetworkMarketing(false);
    // Kept out of the hidden list because it returns only with NetworkMarketing on.
    visao_.Mostrar(u"btnImportar"_s, estado_.NetworkMarketing);
}

// ------------------------------------------------------------ territory filter

void TPesquisaVendedores::CodPracaPesqChange()
{
    const QString codigo = visao_.Texto(u"CodPracaPesq"_s).trimmed();
    int achada = -1;
    // A blank code skips the loop and an unknown one matches nothing; both leave -1, which
    // deselects the name. The comparison is exact, so "12" does not select "0012".
    for (int i = 0; !codigo.isEmpty() && i < pracas_.size(); ++i)
        if (pracas_[i].Codigo == codigo)
            achada = i;
    visao_.DefinirIndice(u"MostraPracaPesq"_s, achada);
}

void TPesquisaVendedores::MostraPracaPesqClick()
{
    const int i = visao_.Indice(u"MostraPracaPesq"_s);
    // The reverse of CodPracaPesqChange: the chosen name writes its code. Without a selection the
    // code stays as it is.
    if (i >= 0 && i < pracas_.size())
        visao_.DefinirTexto(u"CodPracaPesq"_s, pracas_[i].Codigo);
}

void TPesquisaVendedores::MostraPracaPesqEnter()
{
    // Opens the list only when Enter led here with no code typed; a filled code needs no choice.
    if (estado_.UltimaTecla == kEnterPesquisaVendedores && visao_.Texto(u"CodPracaPesq"_s).trimmed().isEmpty())
        visao_.AbrirLista(u"MostraPracaPesq"_s);
}

void TPesquisaVendedores::CodPracaPesqExit()
{
    // Leaving the field by another key or by the mouse skips the check, so the code stays as
    // typed.
    if (estado_.UltimaTecla == kEnterPesquisaVendedores)
        FValidaPracaPesq();
}

bool TPesquisaVendedores::FValidaPracaPesq()
{
    const QString campo = u"CodPracaPesq"_s;
    // A blank code is valid, since the territory filter is optional.
    if (visao_.Texto(campo).trimmed().isEmpty())
        return true;
    // The code is zero-filled to four digits before the look-up, so "12" becomes "0012", and the
    // field shows the form that is checked.
    const QString codigo = FStrZero(visao_.Texto(campo).trimmed(), 4);
    visao_.DefinirTexto(campo, codigo);
    // An unknown code is cleared and the focus put back, so the filter does not keep it.
    if (!enderecos_.PracaCadastrada(codigo)) {
        TMessageUtil::MostrarAlerta(u"Código da praça não cadastrado!"_s);
        visao_.DefinirTexto(campo, QString());
        visao_.Focar(campo);
        return false;
    }
    // Run after the field holds the zero-filled code, which is the form matched against pracas_.
    CodPracaPesqChange();
    return true;
}

// ------------------------------------------------------------ the list and the labels

void TPesquisaVendedores::BtListaClick()
{
    // The view answers with a route or with the word CANCELA. An empty answer is not a cancel and
    // goes on to the query as the route.
    const QString rota = visao_.FiltrarVendedores();
    if (rota == u"CANCELA"_s)
        return;
    const bool desativados = TMessageUtil::Perguntar(u"Deseja visualizar os vendedores desativados?"_s);
    listaTexto::imprimir(Lista(rota.trimmed(), desativados));
}

TListaTexto TPesquisaVendedores::Lista(const QString& CodRota, bool Desativados)
{
    TListaTexto lista;
    lista.Configuracao = QString::fromLatin1(kNomeForm);
    lista.Largura = 160;
    lista.Titulo = u"Relatorio Vendedor"_s;
    // Two heading lines, as each salesperson prints on two lines.
    lista.Colunas = u"Código,000;Nome,007;Endereco,041;Bairro,087;Estado,114;CodCid,124;CodRota,133"_s;
    lista.Colunas2 = u"Cidade,000;CEP,041;Telefone,087;Comissao,114;Nome.Rota,133"_s;
    // The route and the flag are copied into the body, so they outlive this call; the object
    // itself is only pointed to and must still exist when the list prints.
    lista.Corpo = [this, CodRota, Desativados](ISaidaListaTexto& Saida) {
        PGeraImpressao(Saida, CodRota, Desativados);
    };
    return lista;
}

void TPesquisaVendedores::PGeraImpressao(ISaidaListaTexto& Saida, const QString& CodRota, bool Desativados)
{
    // Routes are read all at once before the loop, while city names are looked up when first met
    // and then reused.
    QHash<QString, QString> rotas;
    for (const TCodigoNomeVendedor& r : enderecos_.Rotas())
        rotas.insert(r.Codigo, r.Nome);
    QHash<QString, QString> cidades;
    for (const QVariantHash& l : consultas_.Lista(CodRota, Desativados)) {
        const auto t = [&](const char* Coluna) { return db::TextoDaLinha(l, QString::fromLatin1(Coluna)).trimmed(); };
        const QString codCidade = t("CODCIDADE");
        // A blank city code gets a blank name without a query.
        if (!cidades.contains(codCidade))
            cidades.insert(codCidade, codCidade.isEmpty() ? QString() : enderecos_.NomeCidade(codCidade));
        const QString rota = t("CODROTA");
        const QString cep = FSomenteNumeros(t("CEP"));
        Saida.ImprimeTexto(QString(), t("CODVENDEDOR"), 0, false);
        // The cuts keep neighbours apart: 35 characters from column 5 end at 39, before the
        // address at 41, and 42 from there end at 82, before the district at 84.
        Saida.ImprimeTexto(QString(), t("NOME").left(35), 5, false);
        Saida.ImprimeTexto(QString(), t("ENDERECO").left(42), 41, false);
        Saida.ImprimeTexto(QString(), t("BAIRRO"), 84, false);
        Saida.ImprimeTexto(QString(), t("ESTADO"), 119, false);
        Saida.ImprimeTexto(QString(), codCidade, 125, false);
        Saida.ImprimeTexto(QString(), rota, 131, true);
        Saida.ImprimeTexto(QString(), cidades.value(codCidade), 0, false);
        // A hyphen goes in after the fifth digit, so 12345678 prints as 12345-678; an empty code
        // prints nothing, not a lone hyphen.
        Saida.ImprimeTexto(QString(), cep.isEmpty() ? QString() : cep.left(5) + u'-' + cep.mid(5, 3), 41, false);
        Saida.ImprimeTexto(QString(), FFormataTelefone(t("TELEFONE")), 84, false);
        Saida.ImprimeTexto(QString(), t("COMISSAO"), 121, false);
        // A route code missing from the table prints as "-". The true argument ends the second
        // line, and the next call adds the blank line between salespeople.
        Saida.ImprimeTexto(QString(), rotas.value(rota, u"-"_s), 131, true);
        Saida.ImprimeTexto(QString(), QString(), 0, true);
    }
}

void TPesquisaVendedores::BtEtiquetaClick()
{
    // The view handles the labels alone; neither the search's result nor its filters are passed
    // on.
    visao_.AbrirEtiquetas();
}
