/*
 * Keeps a product's grade type, its grade lists and its grade price grid in step with the form.
 * The type is one tick among three items, kept in the view as a string of S and N; the lists hold
 * "code=value" lines that the dialogs fill. A tick is checked against the other topics and
 * recorded movements, then the grade button runs a dialog and rebuilds the grid from the lists or
 * from the database. Flags shared by these steps say whether the type or the lists changed, so a
 * new product or edit must reset them first. Prices typed in the grid are read back from its rows
 * for saving.
 */
#include "registers/products/grades_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "registers/products/consultas_produtos_grades.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kGradesLista = u"Grade"_s;
const QString kGradesGrid = u"GridCustos"_s;
constexpr int kGradesItens = 3;
constexpr int kGradesColunaPreco = 2;
// Indexed by the type minus one, so the order must follow the ticked items: type 2 reads
// "especial".
const char* const kGradesNomesTipo[kGradesItens] = {"comum", "especial", "composta"};

// Grid cells hold text, so amounts go in through this mask and come back through lerNumero when
// sorted or saved.
QString gradesFormata(double Valor)
{
    return formatarMascara(u"###,##0.00"_s, Valor);
}

}  // namespace

// The equals sign is part of the prefix, so code "01" matches "01=S" but not "011=S". The first
// match wins, and a code without a line gives an empty string, the same as a line with an empty
// value.
QString TListasGradeCadProd::Valor(const QStringList& Lista, const QString& Codigo)
{
    const QString chave = Codigo + u'=';
    for (const QString& linha : Lista) {
        if (linha.startsWith(chave))
            return linha.mid(chave.size());
    }
    return {};
}

// Replaces the line of the code in place or appends one, so a list built through here keeps one
// line per code.
void TListasGradeCadProd::DefineValor(QStringList& Lista, const QString& Codigo, const QString& Valor)
{
    const QString chave = Codigo + u'=';
    for (QString& linha : Lista) {
        if (linha.startsWith(chave)) {
            linha = chave + Valor;
            return;
        }
    }
    Lista << chave + Valor;
}

void TListasGradeCadProd::Limpar()
{
    GradesProduto.clear();
    CodBarraGrade.clear();
    PrecoGrade.clear();
    GradeAtiva.clear();
    GradeECommerce.clear();
}

TGradesCadProd::TGradesCadProd(TContextoCadProd& Contexto, IRotinasGradesCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas)
{
}

void TGradesCadProd::IniciaAlteracao()
{
    gradeAlterada_ = false;
    listaGradesAlterada_ = false;
}

// Clearing the dialog flag lets FPerguntaCadastroGrade open the grade dialog again for the next
// product.
void TGradesCadProd::LimpaGrades()
{
    listas_.Limpar();
    dialogoGradeAberto_ = false;
}

// Pads or cuts the view's text to three marks, so the other methods can index it freely: an empty
// text reads as "NNN" and "S" as "SNN".
QString TGradesCadProd::marcados() const
{
    QString t = ctx_.Visao.Texto(kGradesLista);
    while (t.size() < kGradesItens)
        t += u'N';
    return t.left(kGradesItens);
}

// An item outside 0 to 2, such as the index -1 of a list without a selection, counts as not
// ticked.
bool TGradesCadProd::marcado(int Item) const
{
    return Item >= 0 && Item < kGradesItens && marcados().at(Item) == u'S';
}

// Only Item ticked (none when Item is outside the list).
void TGradesCadProd::definirMarcados(int Item)
{
    QString t(kGradesItens, u'N');
    if (Item >= 0 && Item < kGradesItens)
        t[Item] = u'S';
    ctx_.Visao.DefinirTexto(kGradesLista, t);
}

// Item is not range-checked here. The callers reach it after marcado(Item) was true, which proves
// it lies within 0 to 2.
void TGradesCadProd::desmarca(int Item)
{
    QString t = marcados();
    t[Item] = u'N';
    ctx_.Visao.DefinirTexto(kGradesLista, t);
}

// The type is the position of the first tick counted from one: "NSN" gives 2, and no tick gives 0.
int TGradesCadProd::TipoMarcado() const
{
    const QString t = marcados();
    for (int i = 0; i < kGradesItens; ++i) {
        if (t.at(i) == u'S')
            return i + 1;
    }
    return 0;
}

double TGradesCadProd::custoTela() const
{
    return formatoBR::lerNumero(ctx_.Visao.Texto(u"PrecoCusto"_s).trimmed()).value_or(0.0);
}

void TGradesCadProd::GradeClickCheck(int Item)
{
    IVisaoCadProd& v = ctx_.Visao;
    gradeAlterada_ = true;
    gradeRedefinida_ = true;
    // Makes the list single choice. The item's own mark is read before the rewrite: "SSN" with
    // item 1 clicked becomes "NSN", while unticking an item clears the whole list.
    definirMarcados(marcado(Item) ? Item : -1);
    const QString codProd = v.Texto(u"CodProd"_s).trimmed();
    TConsultasProdutosGrades consultas(ctx_.Conexao);
    if (marcado(Item)) {
        // The refusals form a chain, so the user sees the first one that applies. The kit queries
        // are skipped while the product has no code.
        if (!rotinas_.FValidaProdutoBaixado(u"GRADE"_s)) {
            desmarca(Item);
        } else if (!rotinas_.FValidaControles(u"GRADE"_s)) {
            // The switches' check has unticked the item.
        } else if (v.Texto(u"TipoProd"_s).trimmed() == u"S") {
            TMessageUtil::MostrarInformacao(u"Este produto é um serviço e não poderá controlar grade."_s);
            desmarca(Item);
        } else if (!codProd.isEmpty() && (consultas.EhKit(codProd) || consultas.EhComponenteKit(codProd))) {
            TMessageUtil::MostrarInformacao(
                u"Este produto e um kit ou componente de um kit e não poderá controlar grade."_s);
            desmarca(Item);
        } else if (rotinas_.PossuiUnidadesVenda()) {
            TMessageUtil::MostrarInformacao(u"Não é permitido informar múltiplas unidades em produto com grade."_s);
            desmarca(Item);
        }
    }

    const int gravado = gradeLida_;
    bool restaurado = false;
    // While an existing product is altered, moving away from a stored type 1 or 3 is undone when
    // its recorded grades have movements. Both the tick and the current index go back, because the
    // button state below is taken from the current index.
    if (ctx_.Estado.Alteracao() && v.Focado() == kGradesLista && (gravado == 1 || gravado == 3)
        && !marcado(gravado - 1)) {
        if (consultas.ExisteMovimentoGrades(codProd, consultas.GradesGravadas(codProd))) {
            restaurado = true;
            TMessageUtil::MostrarAlerta(
                u"Existem movimentações para as grades deste produto.\rTipo de grade do produto não pode ser alterado."_s);
            definirMarcados(gravado - 1);
            v.DefinirIndice(kGradesLista, gravado - 1);
            gradeRedefinida_ = false;
        }
    }
    // Skipped after a restore, since the type put back would be ticked and could raise a second
    // alert. Movements of the logged branch remove the new tick; a stored type from 1 to 3
    // returns, while 0 or 4 leaves nothing ticked.
    if (!restaurado && TipoMarcado() > 0 && !codProd.isEmpty()
        && consultas.ExisteMovimentoGradesEmpresa(codProd, ValoresLogin().FilialLogada)) {
        TMessageUtil::MostrarAlerta(u"Existe movimentações para este produto.\rNão é possivel incluir grades."_s);
        definirMarcados(-1);
        if (gravado > 0 && gravado <= kGradesItens) {
            definirMarcados(gravado - 1);
            v.DefinirIndice(kGradesLista, gravado - 1);
        }
    }

    v.Habilitar(u"btGrade"_s, marcado(v.Indice(kGradesLista)) && v.Habilitado(kGradesLista));
    PHabilitaGradeBaixar();
}

void TGradesCadProd::GradeClick()
{
    const QString t = marcados();
    ctx_.Visao.Mostrar(u"tbsPrecoGrade"_s, t.count(u'S') == 1);
}

// The lowering button needs a type, a non-empty grade list, a lowering product and an alteration
// in progress. FTemProdGrade is asked last, once those hold. Its refusal sets gradeAlterada_,
// which keeps the button disabled on later calls until IniciaAlteracao clears the flag. Type 2
// never enables it.
void TGradesCadProd::PHabilitaGradeBaixar()
{
    IVisaoCadProd& v = ctx_.Visao;
    const int tipo = TipoMarcado();
    bool habilita = tipo > 0 && !listas_.GradesProduto.isEmpty() && !v.Texto(u"CodProdBaixa"_s).trimmed().isEmpty()
                    && ctx_.Estado.Alteracao();
    if (habilita && !rotinas_.FTemProdGrade()) {
        gradeAlterada_ = true;
        habilita = false;
    }
    if (gradeAlterada_ || marcado(1))
        habilita = false;
    v.Habilitar(u"btGradeBaixar"_s, habilita);
}

void TGradesCadProd::btGradeClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    gradeAlterada_ = true;
    dialogoGradeAberto_ = true;
    v.Habilitar(u"btGradeBaixar"_s, false);
    const int tipo = TipoMarcado();
    if (tipo == 0)
        return;
    bool tipoAlterado = false;
    // Stored values 0 and 4 carry no earlier type, so they skip the replacement. Going from 1 to 3
    // with grades listed asks to replace "comum" by "composta"; a refusal ticks item 0 again and
    // leaves the lists untouched. With an empty list nothing is asked.
    if (gradeLida_ >= 1 && gradeLida_ <= kGradesItens && gradeLida_ != tipo) {
        if (!listas_.GradesProduto.isEmpty()) {
            const QString antigo = QLatin1String(kGradesNomesTipo[gradeLida_ - 1]);
            const QString novo = QLatin1String(kGradesNomesTipo[tipo - 1]);
            if (!TMessageUtil::Confirmar(u"A grade "_s + antigo + u" será excluída, pois foi alterada de\rgrade "_s
                                         + antigo + u" para grade "_s + novo + u".\rDeseja continuar?"_s)) {
                definirMarcados(gradeLida_ - 1);
                v.DefinirIndice(kGradesLista, gradeLida_ - 1);
                gradeRedefinida_ = false;
                return;
            }
        }
        gradeRedefinida_ = true;
        listaGradesAlterada_ = true;
        listas_.GradesProduto.clear();
        rotinas_.PLimpaGradesBaixar();
        tipoAlterado = true;
    }
    // Type 3 defines its grades automatically and the others use the grade dialog, which is told
    // whether the type has just changed. The result decides whether the grid is rebuilt from the
    // lists.
    listaGradesAlterada_ = tipo == 3 ? rotinas_.MostrarDefinicaoAutomatica(listas_)
                                     : rotinas_.MostrarGradesProduto(listas_, tipoAlterado);
    PHabilitaGradeBaixar();
    if (v.Visivel(u"EstMaximo"_s) && v.Habilitado(u"EstMaximo"_s))
        v.Focar(u"EstMaximo"_s);
    // The ticks are read again after the dialog. 4 records that none is ticked, which keeps it
    // apart from 0, the value FPerguntaCadastroGrade ignores.
    gradeLida_ = TipoMarcado() == 0 ? 4 : TipoMarcado();
    // Without changes in the dialog the reload is skipped during editing, so prices already typed
    // in the grid stay.
    recarregarPrecosGrade_ = listaGradesAlterada_;
    PCarregaPrecosGrade();
}

// Returns true when the user agrees to register a grade. A type differing from the stored one,
// with the dialog not yet opened, runs btGradeClick and returns false. Declining the question
// unticks the type, so the product goes on without a grade.
bool TGradesCadProd::FPerguntaCadastroGrade()
{
    const int tipo = TipoMarcado();
    const int posicao = tipo == 0 ? 4 : tipo;
    if (gradeLida_ != 0 && gradeLida_ != posicao && !dialogoGradeAberto_) {
        btGradeClick();
        return false;
    }
    // Outside an alteration the flag is dropped, so the question below is not asked there.
    if (!ctx_.Estado.Alteracao())
        listaGradesAlterada_ = false;
    if (tipo > 0 && listas_.GradesProduto.isEmpty() && listaGradesAlterada_) {
        if (TMessageUtil::Confirmar(u"O produto "_s + ctx_.Visao.Texto(u"Descricao"_s)
                                    + u" não possui grade cadastrada.\rCaso não seja cadastrado uma grade para o "
                                      u"produto, o mesmo será salvo como produto sem grade.\rDeseja cadastrar uma "
                                      u"grade?"_s))
            return true;
        gradeRedefinida_ = true;
        definirMarcados(-1);
    }
    return false;
}

bool TGradesCadProd::FValidaGradesSelecionadas()
{
    if (TipoMarcado() == 0 || !listas_.GradesProduto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"ATENÇÃO: O produto a ser cadastrado utiliza grade.\rSelecione uma ou mais grades "
                                u"para continuar o cadastro."_s);
    ctx_.Visao.MostrarAba(u"DadosIniciais"_s);
    ctx_.Visao.Focar(u"btGrade"_s);
    return false;
}

void TGradesCadProd::pgcPrecosProdutoChange()
{
    if (ctx_.Visao.AbaAtual(u"pgcPrecosProduto"_s) == u"tbsPrecoGrade")
        PCarregaPrecosGrade();
}

void TGradesCadProd::PCarregaPrecosGrade()
{
    // During editing the grid may hold unsaved prices, so it is rebuilt when the dialog asked for
    // it and not merely because the tab was shown.
    if (ctx_.Estado.Editando() && !recarregarPrecosGrade_)
        return;
    const QString codProd = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    const QString empresa = ValoresLogin().FilialLogada;
    const bool composta = TipoMarcado() == 3;
    TConsultasProdutosGrades consultas(ctx_.Conexao);
    auto descricao = [&](const QString& Codigo, const QString& DaGrade) {
        if (!composta)
            return DaGrade;
        // A composed code joins two subgrades of two characters: "0102" is described by the texts
        // of "01" and "02" with a dash between.
        return consultas.DescricaoSubgrade(Codigo.left(2)) + u" - "_s + consultas.DescricaoSubgrade(Codigo.mid(2, 2));
    };
    QList<TLinhaGradeCadProd> linhas;
    QStringList vistos;
    if (listaGradesAlterada_ && !listas_.GradesProduto.isEmpty()) {
        const double custo = custoTela();
        for (const QString& codigo : listas_.GradesProduto) {
            // Repeated codes give one row. A code whose active mark is not S is left out, and so
            // is a code with no mark, since Valor then returns an empty string.
            if (vistos.contains(codigo) || TListasGradeCadProd::Valor(listas_.GradeAtiva, codigo) != u"S")
                continue;
            vistos << codigo;
            const QString preco = TListasGradeCadProd::Valor(listas_.PrecoGrade, codigo).trimmed();
            linhas << TLinhaGradeCadProd{
                {u"CODGRADE"_s, codigo},
                {u"DESCRICAO"_s, descricao(codigo, composta ? QString() : consultas.DescricaoGrade(codigo))},
                {u"CUSTO"_s, gradesFormata(custo)},
                {u"MEDIO"_s, gradesFormata(consultas.PrecoMedioGrade(codProd, empresa, codigo))},
                {u"GRADE"_s, gradesFormata(formatoBR::lerNumero(preco).value_or(0.0))}};
        }
    } else {
        // Type 2 has its own query; the other types, and a product with nothing ticked, read the
        // common one.
        const QList<TPrecoGradeGravado> gravados = marcado(1) ? consultas.PrecosGradeEspecial(codProd, empresa)
                                                              : consultas.PrecosGradeComum(codProd, empresa);
        for (const TPrecoGradeGravado& g : gravados)
            linhas << TLinhaGradeCadProd{{u"CODGRADE"_s, g.CodGrade},
                                         {u"DESCRICAO"_s, descricao(g.CodGrade, g.Descricao)},
                                         {u"CUSTO"_s, gradesFormata(g.Custo)},
                                         {u"MEDIO"_s, gradesFormata(g.Medio)},
                                         {u"GRADE"_s, gradesFormata(g.Grade)}};
    }
    ctx_.Visao.DefinirLinhas(kGradesGrid, linhas);
    recarregarPrecosGrade_ = false;
}

bool TGradesCadProd::PHabilitaEdicaoPrecoGrade(int Coluna)
{
    edicaoPrecoGrade_ = ctx_.Estado.Editando() && !ctx_.Visao.Linhas(kGradesGrid).isEmpty()
                        && Coluna == kGradesColunaPreco;
    return edicaoPrecoGrade_;
}

// Tells whether the key is accepted. The price column takes Backspace, Enter, Escape, comma and
// digits, so a minus sign or a point is refused; other columns are not filtered.
bool TGradesCadProd::GridCustosKeyPress(int Coluna, QChar Tecla)
{
    if (Coluna != kGradesColunaPreco)
        return true;
    return Tecla == QChar(8) || Tecla == QChar(13) || Tecla == QChar(27) || Tecla == u',' || Tecla.isDigit();
}

// Acts when the price cell was left with Enter. Unreadable, negative or above 999999999 becomes
// zero with an alert and the focus returns to the grid; 999999999 itself passes.
void TGradesCadProd::cdsPrecosGradeGRADESetText(int Coluna, const QString& Texto)
{
    if (!ctx_.Estado.SaiuComEnter() || Coluna != kGradesColunaPreco)
        return;
    QList<TLinhaGradeCadProd> linhas = ctx_.Visao.Linhas(kGradesGrid);
    const int atual = ctx_.Visao.LinhaAtual(kGradesGrid);
    if (atual < 0 || atual >= linhas.size())
        return;
    const std::optional<double> valor = formatoBR::lerNumero(Texto.trimmed());
    QString erro;
    if (!valor)
        erro = u"Preço da grade inválido!"_s;
    else if (*valor < 0)
        erro = u"O preço da grade não pode ser menor que zero!"_s;
    else if (*valor > 999999999)
        erro = u"O valor informado está acima do suportado!"_s;
    if (!erro.isEmpty()) {
        TMessageUtil::MostrarAlerta(erro);
        linhas[atual][u"GRADE"_s] = gradesFormata(0);
        ctx_.Visao.DefinirLinhas(kGradesGrid, linhas);
        ctx_.Visao.DefinirLinhaAtual(kGradesGrid, atual);
        ctx_.Visao.Focar(kGradesGrid);
        return;
    }
    linhas[atual][u"GRADE"_s] = Texto;
    ctx_.Visao.DefinirLinhas(kGradesGrid, linhas);
    // The rows were replaced as a whole, so the current row is set again after them.
    ctx_.Visao.DefinirLinhaAtual(kGradesGrid, atual);
    ctx_.Estado.TeclaPressionada = 0;
}

void TGradesCadProd::GridCustosTitleClick(const QString& Coluna)
{
    QList<TLinhaGradeCadProd> linhas = ctx_.Visao.Linhas(kGradesGrid);
    const bool numerica = Coluna == u"GRADE" || Coluna == u"MEDIO" || Coluna == u"CUSTO";
    // Amounts are compared as numbers, since as text "10,00" would come before "9,00". Unreadable
    // amounts sort as zero, and the stable sort keeps equal rows in their previous order.
    std::stable_sort(linhas.begin(), linhas.end(), [&](const TLinhaGradeCadProd& a, const TLinhaGradeCadProd& b) {
        if (numerica)
            return formatoBR::lerNumero(a.value(Coluna)).value_or(0.0)
                   < formatoBR::lerNumero(b.value(Coluna)).value_or(0.0);
        return a.value(Coluna) < b.value(Coluna);
    });
    ctx_.Visao.DefinirLinhas(kGradesGrid, linhas);
}

// Takes the prices from the grid as it stands, in its row order; a price that cannot be read is
// returned as zero.
QList<QPair<QString, double>> TGradesCadProd::PrecosGradeParaGravar() const
{
    QList<QPair<QString, double>> r;
    for (const TLinhaGradeCadProd& l : ctx_.Visao.Linhas(kGradesGrid))
        r << qMakePair(l.value(u"CODGRADE"_s), formatoBR::lerNumero(l.value(u"GRADE"_s).trimmed()).value_or(0.0));
    return r;
}
