/*
 * Turns a tax profile into a listing that goes out either as fixed-width text pages or as a
 * spreadsheet. The constructor takes the header values and resolves the linked branches and
 * operation types; linked products come in only through FCarregaItensVinculados(), which must run
 * first if they are to appear. corpo() builds the text lines, Paginas() cuts them into pages under
 * cabecalho(), and Desenhar() sends the result to the device. ExportarPlanilha() reads the same
 * stored rows and the profile itself, without passing through the text layout.
 */
#include "registers/taxes/listagem_perfil_imposto.h"

#include "access/sessao/filial_bo.h"
#include "access/sessao/sessao.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_itens.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "platform/planilha.h"
#include "printing/impressao_paginada.h"
#include "refdata/filiais/filiais.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

QString simNao(bool Valor)
{
    return Valor ? u"Sim"_s : u"Não"_s;
}

QString num(double Valor)
{
    return formatoBR::numero(Valor, 2, false);
}

// The code is trimmed and upper-cased first, so " s" matches S; a code outside S, P and R leaves
// the column blank.
QString regime(const QString& Codigo)
{
    const QString c = Codigo.trimmed().toUpper();
    if (c == u"S"_s)
        return u"Simples Nacional"_s;
    if (c == u"P"_s)
        return u"Lucro Presumido"_s;
    if (c == u"R"_s)
        return u"Lucro Real"_s;
    return {};
}

// Columns of a text row: each cell left-aligned in its width (a negative
// width right-aligns), one blank between cells, cut at the page width.
QString linha(const QList<std::pair<QString, int>>& Celulas)
{
    // Each text is padded or cut to exactly its width, so calls with equal widths line up: {"ab",
    // 4} followed by {"7", -3} gives ab, five blanks and 7.
    QString l;
    for (const auto& [texto, largura] : Celulas) {
        // Works as a first-cell test because even an empty first cell has been padded: the product
        // section's {QString(), 3} yields three blanks, not an empty string.
        if (!l.isEmpty())
            l += u' ';
        const int w = std::abs(largura);
        const QString t = texto.left(w);
        l += largura < 0 ? t.rightJustified(w) : t.leftJustified(w);
    }
    l.truncate(TListagemPerfilImposto::kColunas);
    // Done after the cut, which may itself leave the line ending in blanks.
    while (l.endsWith(u' '))
        l.chop(1);
    return l;
}

QString traco(QChar C = u'-')
{
    return QString(TListagemPerfilImposto::kColunas, C);
}

// Borrowed pointers, in the profile's order: nothing is copied, so the profile's rows must outlive
// the list. A profile without the collection gives an empty list, which lets callers loop without
// a null test.
QList<const TPerfilimposto_tributacao*> tributacoes(const TPerfilimposto& Perfil)
{
    QList<const TPerfilimposto_tributacao*> t;
    if (Perfil.GetTributacoes())
        for (const TPerfilimposto_tributacao* x : Perfil.GetTributacoes()->Itens())
            t << x;
    return t;
}

QString tipoDe(const TPerfilimposto_tributacao& T)
{
    return TipoTributacaoPerfil(T.GetPadrao(), T.GetCodClassificacaoFiscal(), T.GetCodSegmento());
}

}  // namespace

// Padrao wins over the codes, and a row with neither code counts as default too. With Padrao
// false, a blank classification and segment "03", clas is false and seg true, giving "Segmento de
// mercado". The longest label has 40 characters, exactly the width corpo() gives this column, so a
// longer one would be cut.
QString TipoTributacaoPerfil(bool Padrao, const QString& CodClassificacaoFiscal, const QString& CodSegmento)
{
    const bool clas = !CodClassificacaoFiscal.trimmed().isEmpty();
    const bool seg = !CodSegmento.trimmed().isEmpty();
    if (Padrao || (!clas && !seg))
        return u"Padrão"_s;
    if (clas && seg)
        return u"Classificação fiscal/Segmento de mercado"_s;
    return clas ? u"Classificação fiscal"_s : u"Segmento de mercado"_s;
}

// Branches and operation types are looked up here once and kept, while the taxation rows are read
// from perfil_ at each output.
TListagemPerfilImposto::TListagemPerfilImposto(const TPerfilimposto& Perfil) : perfil_(Perfil)
{
    TSessao* sessao = TSessao::getInstancia();
    QDate movimento = sessao->RetornaDataMovimento().date();
    // Without a valid movement date, today's date stands in. The time comes from the clock either
    // way, so the stamp can pair an earlier movement date with the present hour.
    if (!movimento.isValid())
        movimento = relogio::hoje();
    variaveis_.DataHora = movimento.toString(u"dd/MM/yyyy"_s) + u' ' + relogio::agora().time().toString(u"hh:mm"_s);
    try {
        if (TFiliais* f = sessao->RetornaFilial())
            variaveis_.NomeEmpresa = f->GetNomeempresa().trimmed();
    } catch (const std::exception&) {
        // No branch logged: the header goes without its name.
    }
    // The trim removes the joining blank when the name or the version is empty.
    variaveis_.Versao = (sessao->RetornaNomeSistema() + u' ' + sessao->Versao()).trimmed();
    variaveis_.Usuario = u"Usuário: "_s + ValoresLogin().UsuarioLogado;
    variaveis_.Codigo = QString::number(Perfil.GetId());
    variaveis_.Descricao = Perfil.GetDescricao();
    variaveis_.Ativo = simNao(Perfil.GetAtivo());
    carregaFiliais();
    carregaOperacoes();
}

void TListagemPerfilImposto::carregaFiliais()
{
    if (!perfil_.GetFiliais())
        return;
    for (const TPerfilimposto_filial* f : perfil_.GetFiliais()->Itens()) {
        // The code is set before the lookup, so a branch that is not found is still listed, with
        // name and regime blank.
        TLinhaFilial l{f->GetCodempresa().trimmed(), {}, {}};
        if (const auto filial = TFilialBO::getInstancia()->BuscaFilial(l.Codigo)) {
            l.Nome = filial->GetNomeempresa().trimmed();
            l.Regime = regime(filial->GetRegimetributario());
        }
        filiais_ << l;
    }
}

void TListagemPerfilImposto::carregaOperacoes()
{
    if (!perfil_.GetOperacoes())
        return;
    TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
    for (const TPerfilimposto_operacao* o : perfil_.GetOperacoes()->Itens()) {
        TLinhaOperacao l{o->GetCodoper().trimmed(), {}, {}};
        // The code goes in as a bound parameter, not pasted into the condition text.
        const auto tipos = controller->RetornaTiposOperacao(
            TCondicaoSQL(u"CODOPER = :CODOPER"_s, {{u"CODOPER"_s, l.Codigo}}));
        // Only the first match is used; with none, the row keeps its code and the other columns
        // stay blank.
        if (tipos && tipos->Count() > 0) {
            const TCdoperc* t = tipos->Itens().first();
            l.Descricao = t->GetDescricao().trimmed();
            const QString nop = t->GetNop(), nop2 = t->GetNop2();
            // Each field is read as two four-character codes, at positions 0 and 5, with position
            // 4 skipped: "5102/6102" gives 5102 and 6102. mid() past the end gives an empty text,
            // so a short field needs no length test.
            const QStringList cfops = {nop.mid(0, 4).trimmed(), nop.mid(5, 4).trimmed(), nop2.mid(0, 4).trimmed(),
                                       nop2.mid(5, 4).trimmed()};
            // The first three codes bring their own slash and blank ones are skipped, so 5102,
            // blank, 5405 and 6404 become "5102/5405/6404". Four full codes take 19 characters,
            // within the 20 of the column in corpo().
            for (int i = 0; i < 3; ++i)
                if (!cfops[i].isEmpty())
                    l.Cfops += cfops[i] + u'/';
            l.Cfops += cfops[3];
        }
        operacoes_ << l;
    }
}

// Asks by profile id, without touching produtos_, so it can be called before
// FCarregaItensVinculados().
bool TListagemPerfilImposto::PossuiProdutosVinculados() const
{
    return TPerfilImpostoController::getInstancia()->ExisteItemVinculado(perfil_.GetId());
}

TProdutoVinculadoPerfil TListagemPerfilImposto::LinhaProduto(const QString& CodProd, const QString& Descricao,
                                                             const QString& Descricao2, const QString& Descricao3,
                                                             const QString& Unidade, const QString& CodGrupo,
                                                             const QString& DescGrupo, const QString& CodTipoProd,
                                                             const QString& DescTipoProd)
{
    TProdutoVinculadoPerfil p;
    p.CodProd = CodProd.trimmed();
    // The last trim drops the joining blanks left by empty second and third descriptions. With a
    // six-character code, 6 plus 3 for " - " plus 85 fills exactly the 94 columns corpo() gives
    // the product; a longer code can cost the end of the description.
    p.DescProd = (Descricao.trimmed() + u' ' + Descricao2.trimmed() + u' ' + Descricao3.trimmed()).left(85).trimmed();
    p.Produto = p.CodProd + u" - "_s + p.DescProd;
    p.Unidade = Unidade.trimmed();
    p.CodGrupo = CodGrupo.trimmed();
    p.DescGrupo = DescGrupo.trimmed();
    p.Grupo = p.CodGrupo + u'-' + p.DescGrupo;
    p.CodTipoProd = CodTipoProd.trimmed();
    p.DescTipoProd = DescTipoProd.trimmed();
    p.TipoProd = p.CodTipoProd + u'-' + p.DescTipoProd;
    return p;
}

// Walks the profile's items in one of two modes: with SomenteLista each product goes to Adicionar
// and nothing is stored; otherwise each becomes a row of produtos_ for the pages and the
// spreadsheet. False comes only from a null item list. An abort confirmed by the user still gives
// true, with the rows gathered so far kept.
bool TListagemPerfilImposto::FCarregaItensVinculados(bool SomenteLista, const TAcompanhamento& Acompanhamento)
{
    // The callbacks are optional, so each is tested before it is called.
    const auto status = [&](const QString& Texto) {
        if (Acompanhamento.Status)
            Acompanhamento.Status(Texto);
    };
    try {
        status(u"Processando todos os produtos vinculados ao perfil de imposto. Aguarde, pois esse processo pode "
               u"levar alguns minutos..."_s);
        TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
        const auto itens = controller->RetornaItens(perfil_.GetId());
        // Cleared in both modes: a second run does not double the rows, and a list-only run leaves
        // the listing without its product section.
        produtos_.clear();
        if (!itens)
            return false;
        const QString total = QString::number(itens->Count());
        status(u"Processando registros 0/"_s + total);
        // Each group and product type is looked up once.
        QHash<QString, QString> grupos, tipos;
        int n = 0;
        for (const TPerfilimposto_itens* item : itens->Itens()) {
            const TProduto* produto = item->GetProduto();
            if (!produto)
                continue;
            ++n;
            // Esc is polled once per product, and the question is put only when it was pressed;
            // answering No goes on with this same product.
            if (Acompanhamento.EscPressionado && Acompanhamento.EscPressionado()
                && TMessageUtil::Confirmar(SomenteLista ? u"Deseja abortar o processo?"_s
                                                        : u"Deseja abortar a listagem?"_s))
                break;
            if (SomenteLista) {
                // The description is passed whole here, without the 85-character cut of
                // LinhaProduto().
                if (Acompanhamento.Adicionar)
                    Acompanhamento.Adicionar(produto->GetCodprod().trimmed(),
                                             (produto->GetDescricao().trimmed() + u' ' + produto->GetDescricao2().trimmed()
                                              + u' ' + produto->GetDescricao3().trimmed())
                                                 .trimmed());
                continue;
            }
            const QString codGrupo = produto->GetCodgrupo().trimmed();
            // operator[] inserts an empty entry before the call and hands it over to be filled, so
            // a group left without a description is not looked up again. Product types work the
            // same way.
            if (!grupos.contains(codGrupo))
                controller->RetornaDescricaoGrupo(codGrupo, grupos[codGrupo]);
            const QString codTipo = produto->GetCodtipoproduto().trimmed();
            if (!tipos.contains(codTipo))
                controller->RetornaDescricaoTipoProduto(codTipo, tipos[codTipo]);
            produtos_ << LinhaProduto(produto->GetCodprod(), produto->GetDescricao(), produto->GetDescricao2(),
                                      produto->GetDescricao3(), produto->GetUnidadesaida(), codGrupo,
                                      grupos.value(codGrupo), codTipo, tipos.value(codTipo));
            status(u"Processando registros "_s + QString::number(n) + u'/' + total + u" | Produto: "_s
                   + produtos_.last().Produto);
        }
    } catch (const std::exception& e) {
        // A failure midway is shown to the user here and does not reach the caller; rows already
        // added stay.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
    return true;
}

// The stamp takes 30 columns and the title is padded over what the page label leaves, so the label
// ends on the right edge. Page 7 gives "Página: 0007", 12 characters, leaving kColunas - 42 for
// the title. The result has five lines on any page, even with an empty company name, and Paginas()
// relies on that.
QStringList TListagemPerfilImposto::cabecalho(int Pagina) const
{
    const QString titulo = u"Listagem de Perfil de Imposto"_s;
    const QString pagina = u"Página: "_s + QString::number(Pagina).rightJustified(4, u'0');
    QString primeira = variaveis_.DataHora.leftJustified(30);
    primeira += titulo.leftJustified(kColunas - 30 - pagina.size());
    primeira += pagina;
    return {primeira, variaveis_.NomeEmpresa, variaveis_.Versao, variaveis_.Usuario, traco(u'=')};
}

// Builds the body as one run of lines, with no regard to page breaks. Titles and column headings
// appear even when a section has no rows, except for products. Headings and rows are separate
// linha() calls, so their widths must be changed together or the columns drift apart.
QStringList TListagemPerfilImposto::corpo() const
{
    QStringList l;
    l << linha({{u"Código: "_s + variaveis_.Codigo, 20},
                {u"Descrição: "_s + variaveis_.Descricao, 85},
                {u"Ativo: "_s + variaveis_.Ativo, 12}});
    const auto trib = tributacoes(perfil_);

    l << QString() << u"TRIBUTAÇÃO GERAL DE SAÍDA"_s;
    l << linha({{u"Tipo da Tributação"_s, 40}, {u"% IPI"_s, -6}, {u"CST IPI"_s, 7}, {u"S.T. PIS"_s, 8},
                {u"CST PIS"_s, 7}, {u"% PIS"_s, -6}, {u"S.T. COFINS"_s, 11}, {u"CST COFINS"_s, 10},
                {u"% COFINS"_s, -8}});
    l << traco();
    const auto ouTraco = [](const QString& Codigo) { return Codigo.trimmed().isEmpty() ? u"-"_s : Codigo.trimmed(); };
    // Each taxation gives two lines here: the aligned columns, then its codes and the invoice
    // lock; a blank code prints as a dash.
    for (const TPerfilimposto_tributacao* t : trib)
        l << linha({{tipoDe(*t), 40}, {num(t->GetAliqipi()), -6}, {t->GetCstipi().trimmed(), 7},
                    {QString::number(t->GetStpis()), 8}, {t->GetCstpis().trimmed(), 7}, {num(t->GetAliqpis()), -6},
                    {QString::number(t->GetStcofins()), 11}, {t->GetCstcofins().trimmed(), 10},
                    {num(t->GetAliqcofins()), -8}})
          << u"    Classificação Fiscal: "_s + ouTraco(t->GetCodClassificacaoFiscal()) + u"   Segmento: "_s
                 + ouTraco(t->GetCodSegmento()) + u"   Bloquear alteração na emissão da NF: "_s
                 + simNao(t->GetBloquearAlteracaoEmissaoNF());

    l << QString() << u"TRIBUTAÇÃO DE ENTRADA"_s;
    l << linha({{u"Tipo da Tributação"_s, 40}, {u"S.T. PIS"_s, 8}, {u"CST PIS"_s, 7}, {u"% PIS"_s, -6},
                {u"S.T. COFINS"_s, 11}, {u"CST COFINS"_s, 10}, {u"% COFINS"_s, -8}});
    l << traco();
    for (const TPerfilimposto_tributacao* t : trib)
        l << linha({{tipoDe(*t), 40}, {QString::number(t->GetStpisEntrada()), 8}, {t->GetCstpisEntrada().trimmed(), 7},
                    {num(t->GetAliqpisEntrada()), -6}, {QString::number(t->GetStcofinsEntrada()), 11},
                    {t->GetCstcofinsEntrada().trimmed(), 10}, {num(t->GetAliqcofinsEntrada()), -8}});

    l << QString() << u"TRIBUTAÇÃO POR ESTADO (UF)"_s;
    l << linha({{u"UF"_s, 2}, {u"% ICMS"_s, -6}, {u"% Base"_s, -6}, {u"% ICMS ST"_s, -9}, {u"% Base ST"_s, -9},
                {u"MVA ST"_s, -6}, {u"% FCP"_s, -6}, {u"% FCP ST"_s, -8}, {u"CST"_s, 3}, {u"CSOSN"_s, 5},
                {u"CFOP"_s, 4}, {u"Tipo da Tributação"_s, 40}});
    l << traco();
    // One line per state and taxation: a state set in two taxations is listed twice, told apart by
    // the last column. A taxation without a state collection is passed over.
    for (const TPerfilimposto_tributacao* t : trib) {
        if (!t->GetTributacoesUF())
            continue;
        for (const TPerfilimposto_tributacao_uf* u : t->GetTributacoesUF()->Itens())
            l << linha({{u->GetUf(), 2}, {num(u->GetAliqicms()), -6}, {num(u->GetBaseicms()), -6},
                        {num(u->GetAliqicmsst()), -9}, {num(u->GetBaseicmsst()), -9}, {num(u->GetMvaicmsst()), -6},
                        {num(u->GetAliqfcp()), -6}, {num(u->GetAliqfcpst()), -8}, {u->GetCst().trimmed(), 3},
                        {u->GetCsosn().trimmed(), 5}, {u->GetCfop().trimmed(), 4}, {tipoDe(*t), 40}});
    }

    l << QString() << u"FILIAIS VINCULADAS"_s;
    l << linha({{u"Código"_s, 6}, {u"Nome"_s, 30}, {u"Regime Tributário"_s, 20}});
    l << traco();
    for (const TLinhaFilial& f : filiais_)
        l << linha({{f.Codigo, 6}, {f.Nome, 30}, {f.Regime, 20}});

    l << QString() << u"TIPOS DE OPERAÇÃO VINCULADOS"_s;
    l << linha({{u"Código"_s, 6}, {u"Descrição"_s, 60}, {u"CFOP's"_s, 20}});
    l << traco();
    for (const TLinhaOperacao& o : operacoes_)
        l << linha({{o.Codigo, 6}, {o.Descricao, 60}, {o.Cfops, 20}});

    // Without stored rows the section is left out whole, headings included. Each product takes two
    // lines, the second indented four columns by an empty cell of three and the blank after it.
    if (!produtos_.isEmpty()) {
        l << QString() << u"PRODUTOS VINCULADOS"_s;
        l << linha({{u"Produto"_s, 94}, {u"Unidade"_s, 7}});
        l << linha({{QString(), 3}, {u"Grupo"_s, 34}, {u"Tipo de Produto"_s, 53}});
        l << traco();
        for (const TProdutoVinculadoPerfil& p : produtos_)
            l << linha({{p.Produto, 94}, {p.Unidade, 7}}) << linha({{QString(), 3}, {p.Grupo, 34}, {p.TipoProd, 53}});
    }
    return l;
}

QList<QStringList> TListagemPerfilImposto::Paginas() const
{
    const QStringList linhas = corpo();
    // The header comes out of the page's total, and cabecalho(1) can stand for every page because
    // its line count does not vary. If the total were 60, 55 lines would be left, and 120 body
    // lines would make pages of 55, 55 and 10. The result must stay above zero, or the loop below
    // would not advance.
    const int porPagina = kLinhasPorPagina - static_cast<int>(cabecalho(1).size());
    QList<QStringList> paginas;
    for (int i = 0; i < linhas.size(); i += porPagina) {
        QStringList p = cabecalho(static_cast<int>(paginas.size()) + 1);
        p += linhas.mid(i, porPagina);
        paginas << p;
    }
    return paginas;
}

int TListagemPerfilImposto::Desenhar(QPagedPaintDevice& Dispositivo) const
{
    QStringList paginas;
    // Within a page the lines are joined by line feeds; a form feed then parts one page from the
    // next.
    for (const QStringList& p : Paginas())
        paginas << p.join(u"\n"_s);
    // The same limits that Paginas() and linha() worked with, so layout and drawing agree on the
    // page size.
    TOpcoesPaginas opcoes;
    opcoes.LinhasPorPagina = kLinhasPorPagina;
    opcoes.Colunas = kColunas;
    return impressaoPaginada::desenhar(Dispositivo, paginas.join(u"\f"_s), opcoes);
}

// The callable keeps a plain pointer to this object, which must outlive it. The pages are built
// when it is called, so products loaded in between are drawn too.
IImpressaoDesenhada::Desenho TListagemPerfilImposto::Desenho() const
{
    return [this](QPagedPaintDevice& Dispositivo) { return Desenhar(Dispositivo); };
}

// Writes one tab per subject, with general and entry taxes side by side in one row per taxation.
// Values go in as text, the rates already formatted by num(). Column widths do not apply, so texts
// are whole except for the product description, which LinhaProduto() has already cut.
void TListagemPerfilImposto::ExportarPlanilha(const QString& Arquivo) const
{
    const auto trib = tributacoes(perfil_);
    planilha::TAbaPlanilha perfil{u"Perfil"_s, {}};
    perfil.Linhas << QStringList{u"Código"_s, u"Descrição"_s, u"Ativo"_s}
                  << QStringList{variaveis_.Codigo, variaveis_.Descricao, variaveis_.Ativo};

    planilha::TAbaPlanilha tributacao{u"Tributações"_s, {}};
    // This heading and the rows added below pair up by position, 18 entries each; a column added
    // to one needs the same place in the other.
    tributacao.Linhas << QStringList{u"Tipo da Tributação"_s, u"Classificação Fiscal"_s, u"Segmento"_s, u"% IPI"_s,
                                     u"CST IPI"_s, u"S.T. PIS"_s, u"CST PIS"_s, u"% PIS"_s, u"S.T. COFINS"_s,
                                     u"CST COFINS"_s, u"% COFINS"_s, u"S.T. PIS Entrada"_s, u"CST PIS Entrada"_s,
                                     u"% PIS Entrada"_s, u"S.T. COFINS Entrada"_s, u"CST COFINS Entrada"_s,
                                     u"% COFINS Entrada"_s, u"Bloquear alteração na emissão da NF"_s};
    planilha::TAbaPlanilha estados{u"Tributações por UF"_s, {}};
    estados.Linhas << QStringList{u"UF"_s,    u"% ICMS"_s, u"% Base"_s,  u"% ICMS ST"_s, u"% Base ST"_s,
                                  u"MVA ST"_s, u"% FCP"_s, u"% FCP ST"_s, u"CST"_s,      u"CSOSN"_s,
                                  u"CFOP"_s,  u"Tipo da Tributação"_s};
    for (const TPerfilimposto_tributacao* t : trib) {
        tributacao.Linhas << QStringList{tipoDe(*t),
                                         t->GetCodClassificacaoFiscal().trimmed(),
                                         t->GetCodSegmento().trimmed(),
                                         num(t->GetAliqipi()),
                                         t->GetCstipi().trimmed(),
                                         QString::number(t->GetStpis()),
                                         t->GetCstpis().trimmed(),
                                         num(t->GetAliqpis()),
                                         QString::number(t->GetStcofins()),
                                         t->GetCstcofins().trimmed(),
                                         num(t->GetAliqcofins()),
                                         QString::number(t->GetStpisEntrada()),
                                         t->GetCstpisEntrada().trimmed(),
                                         num(t->GetAliqpisEntrada()),
                                         QString::number(t->GetStcofinsEntrada()),
                                         t->GetCstcofinsEntrada().trimmed(),
                                         num(t->GetAliqcofinsEntrada()),
                                         simNao(t->GetBloquearAlteracaoEmissaoNF())};
        if (t->GetTributacoesUF())
            for (const TPerfilimposto_tributacao_uf* u : t->GetTributacoesUF()->Itens())
                estados.Linhas << QStringList{u->GetUf(),
                                              num(u->GetAliqicms()),
                                              num(u->GetBaseicms()),
                                              num(u->GetAliqicmsst()),
                                              num(u->GetBaseicmsst()),
                                              num(u->GetMvaicmsst()),
                                              num(u->GetAliqfcp()),
                                              num(u->GetAliqfcpst()),
                                              u->GetCst().trimmed(),
                                              u->GetCsosn().trimmed(),
                                              u->GetCfop().trimmed(),
                                              tipoDe(*t)};
    }
    // The inner braces are the heading row and the outer ones the list of rows, to which the data
    // is then appended.
    planilha::TAbaPlanilha filiais{u"Filiais"_s, {{u"Código"_s, u"Nome"_s, u"Regime Tributário"_s}}};
    for (const TLinhaFilial& f : filiais_)
        filiais.Linhas << QStringList{f.Codigo, f.Nome, f.Regime};
    planilha::TAbaPlanilha operacoes{u"Tipos de Operação"_s, {{u"Código"_s, u"Descrição"_s, u"CFOP's"_s}}};
    for (const TLinhaOperacao& o : operacoes_)
        operacoes.Linhas << QStringList{o.Codigo, o.Descricao, o.Cfops};
    // The tabs are copied into the list, so their rows must be complete before this line.
    QList<planilha::TAbaPlanilha> abas{perfil, tributacao, estados, filiais, operacoes};
    // This tab is added only when product rows are stored. Code and description get a column each,
    // where the printed line joins them.
    if (!produtos_.isEmpty()) {
        planilha::TAbaPlanilha produtos{
            u"Produtos"_s, {{u"Código"_s, u"Descrição"_s, u"Unidade"_s, u"Grupo"_s, u"Tipo de Produto"_s}}};
        for (const TProdutoVinculadoPerfil& p : produtos_)
            produtos.Linhas << QStringList{p.CodProd, p.DescProd, p.Unidade, p.Grupo, p.TipoProd};
        abas << produtos;
    }
    // A std::exception raised by the writing leaves as Exception with the text from MensagemDe(),
    // so callers have one type to catch for it.
    try {
        planilha::gravarXlsx(Arquivo, abas);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}
