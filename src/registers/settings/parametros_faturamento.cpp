/*
 * Loads the billing parameters into the screen's controls, keeps their enabled and visible states
 * in step, and checks and saves them. Many parameters are driven by a catalogue whose entries pair
 * a control with a column and a type: carregarCatalogo and PGravaParametros walk it with mirrored
 * conversions, so a change to one needs the other. FormCreate loads before it applies the rules,
 * since the rules read the controls. BtOkClick validates, then saves in one transaction. The view
 * holds the edited values, and optional callbacks let other parts of the screen join in loading,
 * checking and saving.
 */
#include "registers/settings/parametros_faturamento.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/parafatemp.h"
#include "refdata/auditoria/log_bo.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "params/faturamento/consultas_parametros_catalogo.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using catalogoFat::TParametro;
using catalogoFat::TTipo;

namespace {

using TColunasParamFat = QList<QPair<QString, QVariant>>;

// The text of a date field with no date; validarData compares it exactly, so the spaces count.
const QString paramFatDataVazia = u"  /  /    "_s;
constexpr int paramFatAcaoAlteracao = 2;  // "Alteração" in the audit journal

// The cost-price formula names none of the ICMS variables (each form
// searched as written).
bool paramFatFormulaSemVariavelICMS(const QString& Formula)
{
    // Two spellings of each name are listed because the search is case-sensitive: the mixed form
    // as typed and the upper-cased form that the save stores.
    for (const QString& v : {u"MF_AliqICMProd"_s, u"MF_ALIQICMPROD"_s, u"MF_BaseICMProd"_s, u"MF_BASEICMPROD"_s})
        if (Formula.contains(v, Qt::CaseSensitive))
            return false;
    return true;
}

using TTabelaFat = TParametrosBO::TTabelaFat;

// The table of one row a catalogue entry is stored in, if any.
std::optional<TTabelaFat> paramFatTabela(catalogoFat::TFonte Fonte)
{
    using F = catalogoFat::TFonte;
    // Paradiv and Paradivemp get no value here, as their entries are kept as keyed integers and
    // the callers handle them apart. Any other source without a table is skipped by the load and
    // left out of the save.
    switch (Fonte) {
    case F::Parafat:
        return TTabelaFat::Parafat;
    case F::Paracad:
        return TTabelaFat::Paracad;
    case F::Paranf:
        return TTabelaFat::Paranf;
    case F::Paratlm:
        return TTabelaFat::Paratlm;
    case F::Parapesq:
        return TTabelaFat::Parapesq;
    default:
        return std::nullopt;
    }
}

// Reads a number typed with a decimal comma or a decimal point. With a comma present the points
// are thousands marks and are dropped, so "1.234,50" gives 1234.5; without one the point is the
// decimal mark, so "1.234" gives 1.234. Blank or invalid text gives 0 with Ok false.
double paramFatNumero(const QString& Texto, bool* Ok = nullptr)
{
    QString t = Texto.trimmed();
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    return t.toDouble(Ok);
}

// The stored text is parsed with a point as decimal mark and shown with a comma: "12.50" becomes
// "12,5". Fifteen significant digits hide binary rounding noise; blank or unreadable text shows
// "0".
QString paramFatMostraNumero(const QString& Gravado)
{
    bool ok = false;
    const double v = Gravado.trimmed().toDouble(&ok);
    return ok ? QString::number(v, 'g', 15).replace(u'.', u',') : u"0"_s;
}

// Pads a bank code to four digits, so "123" becomes "0123"; longer text is left whole.
// gravarBoletos counts on this width when it cuts the last three digits back out.
QString paramFatBanco4(const QString& Texto)
{
    return Texto.trimmed().rightJustified(4, u'0');
}

// The names PARAPESQ keeps for each product-search field.
struct TChavePesqFat {
    const char* Controle;
    const char* Nome;  // UTF-8
};
// The order matters twice: validarSequencias reports the first clashing field in it, and
// gravarPesquisaProduto uses it as the default order of CHAVE1 to CHAVE3. Nome is the value stored
// in the table, so changing a spelling would stop stored rows from matching. The loops by index
// assume exactly three entries.
constexpr TChavePesqFat paramFatChaves[] = {
    {"Codigo", "Código Produto"},
    {"Referencia", "Referência"},
    {"Fabricante", "Referência Fabricante"},
};

}  // namespace

TParametrosFaturamento::TParametrosFaturamento(IVisaoParametrosFaturamento& Visao, TSQLConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

QString TParametrosFaturamento::TextoPesquisaInicial()
{
    return u"Localizar parâmetro..."_s;
}

TParametrosBO* TParametrosFaturamento::bo() const
{
    // The instance is asked for at each use and not kept, since FormClose destroys it and a saved
    // pointer would dangle.
    return TParametrosBO::getInstancia(conexao_);
}

QString TParametrosFaturamento::stored(TParametrosBO::TTabelaFat Tabela, const QString& Coluna) const
{
    return bo()->RetornaCampoFat(Tabela, Coluna);
}

bool TParametrosFaturamento::temColuna(TParametrosBO::TTabelaFat Tabela, const QString& Coluna) const
{
    return bo()->TemColunaFat(Tabela, Coluna);
}

// A ticked box is held in the view as the text "S", so any other text, blank included, counts as
// unticked.
bool TParametrosFaturamento::marcado(const QString& Controle) const
{
    return visao_.Texto(Controle) == u"S"_s;
}

void TParametrosFaturamento::marcar(const QString& Controle, bool Sim)
{
    visao_.DefinirTexto(Controle, Sim ? u"S"_s : u"N"_s);
}

// --- Load -------------------------------------------------------------------

void TParametrosFaturamento::FormCreate()
{
    // The catalogue goes first because aplicarRegras, at the end, decides from the loaded
    // controls; its empty argument selects the load mode.
    carregarCatalogo();
    if (CarregaNumeracao)
        CarregaNumeracao();
    if (CarregaCaminhoVersoes)
        CarregaCaminhoVersoes();
    visao_.DefinirTexto(u"edtPesquisaParametro"_s, TextoPesquisaInicial());
    aplicarRegras({});
}

QHash<QString, QString> TParametrosFaturamento::PAbreParaTlm()
{
    // The PARATLM values are read together; when the table cannot be read
    // the user is told and its controls keep their defaults.
    QHash<QString, QString> valores;
    try {
        bo()->AbreParatlm();
        for (const TParametro& p : catalogoFat::Parametros())
            if (p.Fonte == catalogoFat::TFonte::Paratlm && p.Tipo != TTipo::Particular)
                valores.insert(catalogoFat::Texto(p.Coluna),
                               stored(TTabelaFat::Paratlm, catalogoFat::Texto(p.Coluna)));
        valores.insert(u"GRAVAVENDA"_s, stored(TTabelaFat::Paratlm, u"GRAVAVENDA"_s));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        // Returning an empty map drops whatever was read before the failure, so no half-read table
        // reaches the screen.
        return {};
    }
    return valores;
}

void TParametrosFaturamento::carregarCatalogo()
{
    const QString filial = ValoresLogin().FilialLogada;
    const QHash<QString, QString> paratlm = PAbreParaTlm();
    for (const TParametro& p : catalogoFat::Parametros()) {
        const QString controle = catalogoFat::Texto(p.Controle);
        const QString coluna = catalogoFat::Texto(p.Coluna);
        if (p.Tipo == TTipo::Particular)
            continue;
        int inteiro = 0;
        QString gravado;
        // gravado and inteiro are two views of one value: whichever the source gives, the other is
        // derived from it, so the switch below can use either. toInt gives 0 for blank text.
        if (p.Fonte == catalogoFat::TFonte::Paradiv) {
            inteiro = bo()->RetornaParaDiv(coluna)->GetCampoInteger();
            gravado = QString::number(inteiro);
        } else if (p.Fonte == catalogoFat::TFonte::Paradivemp) {
            inteiro = bo()->RetornaParaDivEmp(filial, coluna)->GetCampoInteger();
            gravado = QString::number(inteiro);
        } else if (p.Fonte == catalogoFat::TFonte::Paratlm) {
            gravado = paratlm.value(coluna);
            inteiro = gravado.trimmed().toInt();
        } else if (const auto tabela = paramFatTabela(p.Fonte)) {
            // A column marked SoSeExiste may be missing from the database; its control is then
            // left untouched here, and PGravaParametros makes the same test before writing it.
            if (p.SoSeExiste && !temColuna(*tabela, coluna))
                continue;
            gravado = stored(*tabela, coluna);
            inteiro = gravado.trimmed().toInt();
        } else {
            continue;
        }
        const QString t = gravado.trimmed();
        const QString codigos = catalogoFat::Texto(p.Codigos);
        switch (p.Tipo) {
        case TTipo::SN:
            marcar(controle, t == u"S"_s);
            break;
        case TTipo::UmZero:
            marcar(controle, inteiro == 1);
            break;
        case TTipo::Marca:
            // Codigos holds the ticked and unticked codes around a bar: with "A|B" a stored A
            // ticks the box and anything else leaves it unticked.
            marcar(controle, t == codigos.section(u'|', 0, 0));
            break;
        case TTipo::Indice:
            visao_.DefinirIndice(controle, inteiro);
            break;
        case TTipo::IndiceTexto: {
            bool ok = false;
            // The leading zero makes blank text read as 0 while "2" still gives 2; text such as
            // "-1" becomes "0-1", fails to parse and selects 0.
            const int i = (u"0"_s + t).toInt(&ok);
            visao_.DefinirIndice(controle, ok ? i : 0);
            break;
        }
        case TTipo::Letras: {
            // Codigos is a string of one-letter codes whose positions are the option indexes: with
            // "ABC" a stored B selects 1. The length test keeps blank text, which indexOf would
            // find at 0, from selecting the first option; unknown codes fall back to Outro.
            const int i = t.size() == 1 ? static_cast<int>(codigos.indexOf(t)) : -1;
            visao_.DefinirIndice(controle, i >= 0 ? i : p.Outro);
            break;
        }
        case TTipo::Texto:
        case TTipo::Maiusculo:
            visao_.DefinirTexto(controle, gravado);
            break;
        case TTipo::Numero:
            visao_.DefinirTexto(controle, paramFatMostraNumero(gravado));
            break;
        case TTipo::Inteiro:
            visao_.DefinirTexto(controle, QString::number(std::lround(paramFatNumero(gravado))));
            break;
        case TTipo::Particular:
            break;
        }
    }

    // The values of their own.
    visao_.DefinirTexto(u"FormulaPC"_s, stored(TTabelaFat::Parafat, u"FORMULAPC"_s));
    visao_.DefinirTexto(u"EdPortaComunicacao"_s, stored(TTabelaFat::Paracad, u"PORTACOMUNICACAO"_s).trimmed());
    visao_.DefinirTexto(u"ClienteAv"_s, stored(TTabelaFat::Parafat, u"CLIENTEAV"_s).trimmed());
    visao_.DefinirTexto(u"EVenda"_s, stored(TTabelaFat::Paracad, u"RAVEETIQUETAVENDA"_s));
    visao_.DefinirTexto(u"EDevTrans"_s, stored(TTabelaFat::Paracad, u"RAVEETIQUETADEVTRANS"_s));

    const QString refProd = stored(TTabelaFat::Parafat, u"EXIBE_REF_PROD"_s).trimmed();
    const QString refFabric = stored(TTabelaFat::Parafat, u"EXIBE_REF_FABRIC"_s).trimmed();
    // Two columns make one choice of three: N and N select 0, S in EXIBE_REF_PROD selects 1
    // whatever the other holds, and the rest, blanks included, select 2.
    if (refProd == u"N"_s && refFabric == u"N"_s)
        visao_.DefinirIndice(u"rgpMostraReferencia"_s, 0);
    else
        visao_.DefinirIndice(u"rgpMostraReferencia"_s, refProd == u"S"_s ? 1 : 2);

    // The stored type is kept aside, because its combo box is reset to 0 and hidden;
    // PGravaParametros writes this value back and not the box's.
    tipoComissaoEscalonada_ = stored(TTabelaFat::Parafat, u"TIPO_COMISSAO_ESCALONADA"_s).trimmed();
    visao_.DefinirIndice(u"cmbComissaoEscalonada"_s, 0);

    if (temColuna(TTabelaFat::Parafat, u"DT_MOVBLOQUEIO"_s)) {
        // Only the first ten characters, the ISO date, are parsed, so a time part does no harm. A
        // date in 1900 or earlier counts as no date.
        const QDate d = QDate::fromString(stored(TTabelaFat::Parafat, u"DT_MOVBLOQUEIO"_s).left(10), Qt::ISODate);
        visao_.DefinirTexto(u"DtBloqueio"_s,
                            d.isValid() && d.year() > 1900 ? d.toString(u"dd/MM/yyyy"_s) : paramFatDataVazia);
    }

    const QString estado = ValoresLogin().EstadoFilial.trimmed();
    // These two controls belong to one state each; PGravaParametros writes them under the same
    // tests, so these steps leave the stored values alone for branches elsewhere.
    if (estado == u"SP"_s)
        marcar(u"ckREDF"_s, stored(TTabelaFat::Paranf, u"UTILIZAREDF"_s).trimmed() == u"S"_s);
    if (estado == u"DF"_s)
        visao_.DefinirIndice(u"rdgDefinirPadraoAltItens"_s,
                             bo()->RetornaParaDiv(u"PADRAOALTINFOITENSNF"_s)->GetCampoInteger());

    marcar(u"ckbUsaConcCartao"_s, bo()->RetornaConciliacaoCartao(filial));
    const auto parapdv = bo()->RetornaParapdv();
    marcar(u"ckbObrigaPDV"_s, parapdv && parapdv->GetObrigacodautorizacaopdv().trimmed() == u"S"_s);

    // The lists are kept as members because codigosMarcados later turns ticked positions back into
    // codes; they must stay in the order shown.
    itensGravaCusto_ = bo()->OperacoesDosTiposFat({u"9"_s, u"A"_s});
    itensGravaVenda_ = bo()->OperacoesDosTiposFat({u"9"_s});
    carregarOperacoes(u"LBGravaCusto"_s, itensGravaCusto_, stored(TTabelaFat::Parafat, u"GRAVACUSTO"_s));
    carregarOperacoes(u"lbGravaVenda"_s, itensGravaVenda_, paratlm.value(u"GRAVAVENDA"_s));

    carregarPesquisaProduto();
    // carregarBoletos reads the per-branch box from the view, so it has to run after the loop that
    // fills the controls.
    carregarBoletos();
}

void TParametrosFaturamento::carregarOperacoes(const QString& Lista, const QStringList& Itens, const QString& Gravado)
{
    visao_.DefinirItens(Lista, Itens);
    QList<int> marcados;
    for (int i = 0; i < Itens.size(); ++i) {
        // The first three characters of an item are its code, and Gravado is a run such as
        // "501#502#". A plain search is enough: a code without # cannot match across the
        // separator.
        const QString codigo = Itens.at(i).left(3);
        if (!codigo.trimmed().isEmpty() && Gravado.contains(codigo))
            marcados << i;
    }
    visao_.DefinirMarcados(Lista, marcados);
}

void TParametrosFaturamento::carregarPesquisaProduto()
{
    // The three fields are emptied first so that one whose name is in no CHAVE column shows blank
    // and not an old position.
    for (const TChavePesqFat& c : paramFatChaves)
        visao_.DefinirTexto(QString::fromLatin1(c.Controle), {});
    for (int n = 1; n <= 3; ++n) {
        const QString chave = stored(TTabelaFat::Parapesq, u"CHAVE%1"_s.arg(n)).trimmed();
        for (const TChavePesqFat& c : paramFatChaves)
            if (chave == QString::fromUtf8(c.Nome))
                visao_.DefinirTexto(QString::fromLatin1(c.Controle), QString::number(n));
    }
}

void TParametrosFaturamento::carregarBoletos()
{
    const QString filial = ValoresLogin().FilialLogada;
    // With per-branch parameters on, the values come from the branch's own row, where choices are
    // stored as indexes; the PARAFAT columns further down hold letters for some of them and need
    // translating. A branch with no row keeps what the controls already show.
    if (marcado(u"chkUsaParamPorFilial"_s)) {
        const auto f = bo()->RetornaParafatemp(filial);
        if (!f)
            return;
        if (!f->GetBancoboletonf().trimmed().isEmpty())
            visao_.DefinirTexto(u"CodBanco"_s, paramFatBanco4(f->GetBancoboletonf()));
        visao_.DefinirTexto(u"Carteira"_s, f->GetCarteiraboletonf().trimmed());
        visao_.DefinirTexto(u"Convenio"_s, f->GetConvenioboletonf());
        if (!f->GetImpressoraboleto().isEmpty())
            visao_.DefinirTexto(u"MostraImpress"_s, f->GetImpressoraboleto());
        visao_.DefinirIndice(u"ImpBoletaAposFaturar"_s, f->GetImpboletoaposfaturar());
        visao_.DefinirIndice(u"TIPOIMPBOLETA"_s, f->GetTipoImpBoleto());
        visao_.DefinirIndice(u"ImpBoletaPP"_s, f->GetTipoBoleto());
        visao_.DefinirIndice(u"RgMensagem"_s, f->GetTipoMensagemBoleto());
        marcar(u"BoxAgruparBoletos"_s, f->GetAgruparBoletos() == 1);
        // The agencies are loaded for the bank before the agency and account are set, in both
        // branches of this method, so CodBanco must be filled by then.
        if (CarregaAgencias && !visao_.Texto(u"CodBanco"_s).trimmed().isEmpty())
            CarregaAgencias(visao_.Texto(u"CodBanco"_s).trimmed());
        visao_.DefinirTexto(u"MostraAgencia"_s, f->GetAgencia().trimmed());
        visao_.DefinirTexto(u"MostraConta"_s, f->GetConta().trimmed());
        return;
    }
    const TTabelaFat fat = TTabelaFat::Parafat;
    if (!temColuna(fat, u"IMPBOLETAAPOSFATURAR"_s))
        return;
    // Runs Mostra only when the column exists, so each column can be absent on its own.
    auto coluna = [&](const char* Nome, const std::function<void(const QString&)>& Mostra) {
        const QString c = QString::fromLatin1(Nome);
        if (temColuna(fat, c))
            Mostra(stored(fat, c));
    };
    coluna("BANCOCARTBOLETANF", [&](const QString& v) {
        if (v.trimmed().isEmpty())
            return;
        // Bank and portfolio share one column: three digits of bank, then up to eight characters.
        // "12317" fills CodBanco with "0123" and Carteira with "17"; gravarBoletos joins them the
        // same way.
        visao_.DefinirTexto(u"CodBanco"_s, paramFatBanco4(v.mid(0, 3)));
        visao_.DefinirTexto(u"Carteira"_s, v.mid(3, 8).trimmed());
    });
    coluna("IMPRESSORABOLETA", [&](const QString& v) { visao_.DefinirTexto(u"MostraImpress"_s, v); });
    coluna("CONVENIO", [&](const QString& v) { visao_.DefinirTexto(u"Convenio"_s, v); });
    if (CarregaAgencias && !visao_.Texto(u"CodBanco"_s).trimmed().isEmpty())
        CarregaAgencias(visao_.Texto(u"CodBanco"_s).trimmed());
    coluna("AGENCIA", [&](const QString& v) { visao_.DefinirTexto(u"MostraAgencia"_s, v.trimmed()); });
    coluna("CONTA", [&](const QString& v) {
        if (!v.trimmed().isEmpty())
            visao_.DefinirTexto(u"MostraConta"_s, v.trimmed());
    });
    coluna("IMPBOLETAPP", [&](const QString& v) {
        // The -1 that gravarBoletos stores in per-branch mode falls outside 0 to 2 and leaves the
        // option as it is; so does blank text, whose toInt would give 0.
        const int i = v.trimmed().toInt();
        if (!v.trimmed().isEmpty() && i >= 0 && i <= 2)
            visao_.DefinirIndice(u"ImpBoletaPP"_s, i);
    });
    coluna("AGRUPARBOLETOS", [&](const QString& v) { marcar(u"BoxAgruparBoletos"_s, v.trimmed() == u"S"_s); });
    coluna("TIPOIMPBOLETA", [&](const QString& v) {
        visao_.DefinirIndice(u"TIPOIMPBOLETA"_s, v.trimmed() == u"M"_s ? 0 : 1);
    });
    coluna("TIPOMENSAGEMBOLETA", [&](const QString& v) {
        if (!v.trimmed().isEmpty())
            visao_.DefinirIndice(u"RgMensagem"_s, v.trimmed().toInt());
    });
    coluna("IMPBOLETAAPOSFATURAR", [&](const QString& v) {
        visao_.DefinirIndice(u"ImpBoletaAposFaturar"_s, v.trimmed() == u"S"_s ? 0 : 1);
    });
}

// --- Enable and visibility rules ---------------------------------------------

void TParametrosFaturamento::aplicarRegras(const QString& Mudou)
{
    // An empty name means the screen has just loaded. segue is then true for every rule that uses
    // it, while the rules written with !carga wait for the user to change their control.
    const bool carga = Mudou.isEmpty();
    auto segue = [&](const char* Controle) { return carga || Mudou == QLatin1String(Controle); };
    // Disabling here also unticks, so an option that no longer applies is not saved as chosen.
    auto habilitaDesmarcando = [&](const QString& Controle, bool Sim) {
        visao_.Habilitar(Controle, Sim);
        if (!Sim)
            marcar(Controle, false);
    };

    // The bank-slip group.
    if (segue("ImpBoletaAposFaturar") || segue("ImpBoletaPP")) {
        const bool imprime = visao_.Indice(u"ImpBoletaAposFaturar"_s) == 0;
        visao_.Habilitar(u"TIPOIMPBOLETA"_s, imprime);
        visao_.Habilitar(u"ImpBoletaPP"_s, imprime);
        bool agrupa = visao_.Indice(u"ImpBoletaPP"_s) == 0;
        // Grouping needs option 0 of ImpBoletaPP; the printing choice counts as well only when it
        // is the control that changed.
        if (Mudou == u"ImpBoletaAposFaturar"_s)
            agrupa = agrupa && imprime;
        // At load the box is only enabled or disabled, so the stored tick stays visible; a later
        // change that rules grouping out also clears it.
        if (carga)
            visao_.Habilitar(u"BoxAgruparBoletos"_s, agrupa);
        else
            habilitaDesmarcando(u"BoxAgruparBoletos"_s, agrupa);
    }
    if (segue("TipoNumRec"))
        visao_.Habilitar(u"NumerDp"_s, visao_.Indice(u"TipoNumRec"_s) != 0);
    if (segue("CalcPrecoVenda"))
        visao_.Habilitar(u"CalcPVMedioCusto"_s, marcado(u"CalcPrecoVenda"_s));
    if (segue("AtualizarPV"))
        habilitaDesmarcando(u"cbApenasLucro"_s, visao_.Indice(u"AtualizarPV"_s) > 0);
    if (carga) {
        // The markup box wins over the profit box.
        if (marcado(u"chkCalcPcoMarkup"_s))
            marcar(u"chkCalculaLucroAlterarSugestao"_s, false);
    }
    if (segue("chkCalcPcoMarkup") || segue("chkCalculaLucroAlterarSugestao")) {
        // Each box disables the other. The order settles a double tick: markup is tested first and
        // clears the profit box, so the second line finds it clear and leaves markup enabled.
        habilitaDesmarcando(u"chkCalculaLucroAlterarSugestao"_s, !marcado(u"chkCalcPcoMarkup"_s));
        habilitaDesmarcando(u"chkCalcPcoMarkup"_s, !marcado(u"chkCalculaLucroAlterarSugestao"_s));
    }
    if (!carga && Mudou == u"ControleSerie"_s)
        for (const QString& c : {u"DataGarantia"_s, u"CodTVenda"_s, u"TamSer"_s})
            visao_.Habilitar(c, marcado(u"ControleSerie"_s));
    if (!carga && Mudou == u"ControleLote"_s)
        for (const QString& c : {u"ConfLoteSaida"_s, u"ExisteLoteVenda"_s, u"FabricLote"_s, u"rdgControleLotePDV"_s})
            visao_.Habilitar(c, marcado(u"ControleLote"_s));
    if (!carga && Mudou == u"NumerarTransfAuto"_s) {
        // Any change of automatic numbering clears the repeat box, in both directions; it is then
        // enabled only while the numbering is off.
        marcar(u"CkRepeteDocTransf"_s, false);
        visao_.Habilitar(u"CkRepeteDocTransf"_s, !marcado(u"NumerarTransfAuto"_s));
    }
    if (!carga && Mudou == u"ChkGeraCxaTodasNFVarPed"_s)
        habilitaDesmarcando(u"ChkGerarCtaCxaPgtoVista"_s, !marcado(u"ChkGeraCxaTodasNFVarPed"_s));
    if (segue("ControleGrade")) {
        visao_.Habilitar(u"rdgOrdenaGradePor"_s, marcado(u"ControleGrade"_s));
        visao_.Habilitar(u"ConfGradeEntNF"_s, marcado(u"ControleGrade"_s));
    }
    if (segue("GeraNFClienteAv"))
        visao_.Habilitar(u"ClienteAv"_s, visao_.Indice(u"GeraNFClienteAv"_s) == 0);
    if (segue("CBEtiquetaVolume")) {
        const bool etiqueta = marcado(u"CBEtiquetaVolume"_s);
        visao_.Habilitar(u"EVenda"_s, etiqueta);
        visao_.Habilitar(u"EDevTrans"_s, etiqueta);
        if (!etiqueta) {
            visao_.DefinirTexto(u"EVenda"_s, {});
            visao_.DefinirTexto(u"EDevTrans"_s, {});
        }
    }
    if (segue("ckbUsaConcCartao"))
        habilitaDesmarcando(u"ckbObrigaPDV"_s, marcado(u"ckbUsaConcCartao"_s));

    if (!carga)
        return;
    // The rest depends on the session, the stored data and the formula as loaded, so it is settled
    // once and not on each change.
    const QString estado = ValoresLogin().EstadoFilial.trimmed();
    visao_.Mostrar(u"EdPortaComunicacao"_s, ValoresLogin().UsuarioLogado == u"ADMIN"_s);
    const bool retaguarda = visao_.LegendaJanelaPrincipal().toUpper().contains(u"RETAGUARDA"_s);
    for (const QString& c : {u"rdgDescontoAtacado"_s, u"chkOrcamento"_s, u"chkPreVenda"_s, u"chkNFe"_s, u"chkNFCe"_s})
        visao_.Mostrar(c, !retaguarda);
    visao_.Mostrar(u"cmbComissaoEscalonada"_s, false);
    visao_.Mostrar(u"ckREDF"_s, estado == u"SP"_s);
    visao_.Mostrar(u"rdgDefinirPadraoAltItens"_s, estado == u"DF"_s);
    visao_.Mostrar(u"chkUtilizaPcoVdaLote"_s, false);
    visao_.Mostrar(u"rdgControleLotePDV"_s, false);
    visao_.Mostrar(u"rdgReceitasOftalmologicas"_s,
                   stored(TTabelaFat::Paracad, u"DADOSOFTALMOLOGICOSCLI"_s).trimmed() == u"S"_s);
    TConsultasParametrosCatalogo consultas(conexao_);
    // The default operation is offered only when there are tax-profile items and the cost formula
    // uses an ICMS variable. The text tested is the control's, which must be loaded by now;
    // BtOkClick later goes by this visibility.
    const bool operacaoPadrao =
        consultas.ExisteItemPerfilImposto() && !paramFatFormulaSemVariavelICMS(visao_.Texto(u"FormulaPC"_s));
    visao_.Mostrar(u"edtOperacaoPadrao"_s, operacaoPadrao);
    visao_.Mostrar(u"cmbOperacaoPadrao"_s, operacaoPadrao);
    const QString regime = consultas.RegimeTributario(ValoresLogin().FilialLogada);
    visao_.ExibirAba(catalogoFat::abaPrecoSemImposto, regime == u"P"_s || regime == u"R"_s);
}

void TParametrosFaturamento::AoMudar(const QString& Controle)
{
    // An empty name would be taken for a load and rerun those rules, so it is ignored.
    if (!Controle.isEmpty())
        aplicarRegras(Controle);
}

void TParametrosFaturamento::FormClose()
{
    TParametrosBO::destruirInstancia();
}

// --- "&Ok" ------------------------------------------------------------------

bool TParametrosFaturamento::BtOkClick()
{
    // The button is off for the whole run, message boxes included, so a second click does not
    // start another save; the guard's destructor turns it on again on every way out.
    visao_.Habilitar(u"BtOk"_s, false);
    struct TReabilitaOk {
        IVisaoParametrosFaturamento& v;
        ~TReabilitaOk() { v.Habilitar(u"BtOk"_s, true); }
    } reabilita{visao_};

    // Pedido only picks the message, order or invoice. The test ignores case and outer spaces, so
    // " ft" is refused like FT.
    const struct {
        const char* Controle;
        bool Pedido;
    } documentos[] = {{"TipoDoctoNf", false}, {"TipoDoctoNfServ", false}, {"TipoDoctoPed", true}};
    for (const auto& d : documentos) {
        const QString c = QString::fromLatin1(d.Controle);
        if (visao_.Texto(c).trimmed().toUpper() == u"FT"_s) {
            TMessageUtil::MostrarAlerta(d.Pedido ? u"Tipo de documento para pedido não encontrado.\r\n"
                                                   u"As alterações não serão salvas."_s
                                                 : u"Tipo de documento para Nf não encontrado.\r\n"
                                                   u"As alterações não serão salvas."_s);
            visao_.DefinirTexto(c, {});
            visao_.Focar(c);
            return false;
        }
    }
    if (ValidaClienteAvulso && !ValidaClienteAvulso(visao_.Texto(u"ClienteAv"_s)))
        return false;
    if (!FValidaParametros())
        return false;
    // This is a reminder, not a refusal: the save goes on after the message. The profile items are
    // asked for last, so the query runs only when the other tests hold.
    if (visao_.Visivel(u"cmbOperacaoPadrao"_s) && visao_.Texto(u"cmbOperacaoPadrao"_s).trimmed().isEmpty()
        && !paramFatFormulaSemVariavelICMS(visao_.Texto(u"FormulaPC"_s))
        && TConsultasParametrosCatalogo(conexao_).ExisteItemPerfilImposto())
        TMessageUtil::MostrarAlerta(u"Atençao. Foi utilizada a variável MF_AliqICMProd \r\nou MF_BaseICMProd na "
                                    u"fórmula do preço de custo.\r\nPara que o cálculo seja feito corretamente a "
                                    u"\r\noperação padrão para venda deve ser configurada\r\nna aba de preço de "
                                    u"custo."_s);

    // The save reports trouble by throwing: an exception from any step reaches this catch, the
    // user sees its text, and the controls keep what was typed for another try.
    try {
        conexao_->ExecutarEmTransacao([this] { PGravaParametros(); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Problemas na gravação dos dados.\rMotivo: "_s + MensagemDe(e) + u"\r"_s
                                    + u"Atualize a base de dados."_s + u"\r"_s
                                    + u"Caso o problema persista, mesmo com após a atualização,"_s + u"\r"_s
                                    + u"entre em contato com o suporte da QVD informática."_s);
        return false;
    }
    visao_.MostrarAba(catalogoFat::abaGerais);
    visao_.Focar(u"NumerarPedAuto"_s);
    TMessageUtil::MostrarInformacao(
        u"Alterações salvas com sucesso.\r\nAs mesmas terão efeito quando o sistema for reiniciado."_s);
    return true;
}

bool TParametrosFaturamento::checagem(const QString& Nome) const
{
    return !ChecagemComplementar || ChecagemComplementar(Nome);
}

// The checks stop at the first that fails, so the user deals with one at a time. LiberaParametro
// comes before the rest, and the two sale types are checked only when filled in. A callback that
// is not set counts as a pass.
bool TParametrosFaturamento::FValidaParametros()
{
    if (LiberaParametro && !LiberaParametro())
        return false;
    if (marcado(u"CBEtiquetaVolume"_s) && !checagem(u"EtiquetaVolume"_s))
        return false;
    if (!validarData())
        return false;
    if (!checagem(u"Carteira"_s) || !checagem(u"PortaEmail"_s))
        return false;
    if (!visao_.Texto(u"CodTpVendaInterior"_s).trimmed().isEmpty() && !checagem(u"TipoVendaInterior"_s))
        return false;
    if (!visao_.Texto(u"CodTpVendaOutras"_s).trimmed().isEmpty() && !checagem(u"TipoVendaOutras"_s))
        return false;
    // Two blank fields compare equal and are refused as well.
    if (visao_.Texto(u"TipoDoctoNf"_s).trimmed() == visao_.Texto(u"TipoDoctoPed"_s).trimmed()) {
        TMessageUtil::MostrarAlerta(u"O tipo de documento no contas a receber para nota não pode ser igual \r\n"
                                    u"ao de pedido ou ambos estão em branco!\r\nAs alterações não serão salvas."_s);
        visao_.MostrarAba(catalogoFat::abaGerais);
        visao_.Focar(u"TipoDoctoNf"_s);
        return false;
    }
    if (!validarSequencias() || !validarTamanhoSerial())
        return false;
    return checagem(u"CaminhoVersoes"_s);
}

bool TParametrosFaturamento::validarData()
{
    if (!visao_.Habilitado(u"DtBloqueio"_s) || !temColuna(TTabelaFat::Parafat, u"DT_MOVBLOQUEIO"_s))
        return true;
    const QString texto = visao_.Texto(u"DtBloqueio"_s);
    if (texto == paramFatDataVazia || texto.trimmed().isEmpty())
        return true;
    if (QDate::fromString(texto.trimmed(), u"dd/MM/yyyy"_s).isValid())
        return true;
    TMessageUtil::MostrarAlerta(u"A data para bloqueio de movimentação de produto é inválida.#13#10"
                                u"As alterações não serão salvas."_s);
    visao_.DefinirTexto(u"DtBloqueio"_s, paramFatDataVazia);
    visao_.Focar(u"DtBloqueio"_s);
    return false;
}

bool TParametrosFaturamento::validarSequencias()
{
    int posicoes[3];
    // Blank or unreadable text counts as 0, and zeros clash like any other number: 1, blank, blank
    // is refused with the focus on the second field.
    for (int i = 0; i < 3; ++i)
        posicoes[i] = visao_.Texto(QString::fromLatin1(paramFatChaves[i].Controle)).trimmed().toInt();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (i != j && posicoes[i] == posicoes[j]) {
                TMessageUtil::MostrarAlerta(u"Sequência já informada!"_s);
                visao_.MostrarAba(catalogoFat::abaOutros);
                visao_.Focar(QString::fromLatin1(paramFatChaves[i].Controle));
                return false;
            }
    return true;
}

bool TParametrosFaturamento::validarTamanhoSerial()
{
    // The serial size matters only while serial control is on; it must then be 1 to 20, and blank
    // text reads as 0 and is refused.
    if (!marcado(u"ControleSerie"_s))
        return true;
    const int tamanho = visao_.Texto(u"TamSer"_s).trimmed().toInt();
    QString msg;
    if (tamanho <= 0)
        msg = u"O campo \"Tamanho Serial\", não pode ser menor ou igual a zero.\r\nAs alterações não serão salvas."_s;
    else if (tamanho > 20)
        msg = u"O campo \"Tamanho Serial\", não pode ser maior que 20.\r\nAs alterações não serão salvas."_s;
    if (msg.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(msg);
    visao_.MostrarAba(catalogoFat::abaOutros);
    visao_.Focar(u"TamSer"_s);
    return false;
}

// --- Save -------------------------------------------------------------------

QString TParametrosFaturamento::codigosMarcados(const QString& Lista) const
{
    // Positions from the view are looked up in the list loaded for the same control; a Lista other
    // than LBGravaCusto is taken as the sale list.
    const QStringList& itens = Lista == u"LBGravaCusto"_s ? itensGravaCusto_ : itensGravaVenda_;
    QString codigos;
    // Ticked rows with codes 501 and 502 give "501#502#", the form carregarOperacoes searches;
    // indexes outside the list are dropped, and no ticks give an empty string.
    for (int i : visao_.Marcados(Lista))
        if (i >= 0 && i < itens.size())
            codigos += itens.at(i).left(3) + u"#"_s;
    return codigos;
}

void TParametrosFaturamento::PGravaParametros()
{
    const QString filial = ValoresLogin().FilialLogada;
    const QString estado = ValoresLogin().EstadoFilial.trimmed();
    // Values are gathered by table first and written further down, so a table's columns go out
    // together. A std::map keeps references to its entries valid while others are added, which
    // cad, nf, fat and tlm rely on.
    std::map<TTabelaFat, TColunasParamFat> colunas;
    QList<QPair<QString, int>> chavesDiv;
    QList<QPair<QString, int>> chavesDivEmp;

    for (const TParametro& p : catalogoFat::Parametros()) {
        if (p.Tipo == TTipo::Particular)
            continue;
        const QString controle = catalogoFat::Texto(p.Controle);
        const QString coluna = catalogoFat::Texto(p.Coluna);
        const QString codigos = catalogoFat::Texto(p.Codigos);
        QVariant valor;
        switch (p.Tipo) {
        case TTipo::SN:
            valor = marcado(controle) ? u"S"_s : u"N"_s;
            break;
        case TTipo::UmZero:
            valor = marcado(controle) ? 1 : 0;
            break;
        case TTipo::Marca:
            valor = codigos.section(u'|', marcado(controle) ? 0 : 1, marcado(controle) ? 0 : 1);
            break;
        case TTipo::Indice:
            valor = visao_.Indice(controle);
            break;
        case TTipo::IndiceTexto:
            // A negative index, meaning nothing chosen, is stored as "0", which the load reads as
            // the first option.
            valor = QString::number(std::max(0, visao_.Indice(controle)));
            break;
        case TTipo::Letras: {
            const int i = visao_.Indice(controle);
            if (i < 0 || i >= codigos.size())
                continue;  // nothing selected: nothing written
            valor = QString(codigos.at(i));
            break;
        }
        case TTipo::Texto:
            valor = visao_.Texto(controle);
            break;
        case TTipo::Maiusculo:
            valor = visao_.Texto(controle).toUpper();
            break;
        case TTipo::Numero:
            valor = paramFatNumero(visao_.Texto(controle));
            break;
        case TTipo::Inteiro:
            valor = static_cast<int>(std::lround(paramFatNumero(visao_.Texto(controle))));
            break;
        case TTipo::Particular:
            break;
        }
        const auto tabela = paramFatTabela(p.Fonte);
        if (p.Fonte == catalogoFat::TFonte::Paradiv)
            chavesDiv.append({coluna, valor.toInt()});
        else if (p.Fonte == catalogoFat::TFonte::Paradivemp)
            chavesDivEmp.append({coluna, valor.toInt()});
        else if (tabela && (!p.SoSeExiste || temColuna(*tabela, coluna)))
            colunas[*tabela].append({coluna, valor});
    }

    // The values of their own.
    TColunasParamFat& cad = colunas[TTabelaFat::Paracad];
    bool portaOk = false;
    // Text that is not a whole number, blank included, is stored as 587.
    const int porta = visao_.Texto(u"EdPortaComunicacao"_s).trimmed().toInt(&portaOk);
    cad.append({u"PORTACOMUNICACAO"_s, portaOk ? porta : 587});
    const bool etiqueta = marcado(u"CBEtiquetaVolume"_s);
    cad.append({u"RAVEETIQUETAVENDA"_s, etiqueta ? visao_.Texto(u"EVenda"_s) : QString()});
    cad.append({u"RAVEETIQUETADEVTRANS"_s, etiqueta ? visao_.Texto(u"EDevTrans"_s) : QString()});

    TColunasParamFat& nf = colunas[TTabelaFat::Paranf];
    if (estado == u"SP"_s)
        nf.append({u"UTILIZAREDF"_s, marcado(u"ckREDF"_s) ? u"S"_s : u"N"_s});

    TColunasParamFat& fat = colunas[TTabelaFat::Parafat];
    fat.append({u"GRAVACUSTO"_s, codigosMarcados(u"LBGravaCusto"_s)});
    // One index is split back into the two columns: 1 gives S and N, 2 gives N and S, 0 gives N
    // twice, matching the test in carregarCatalogo.
    const int referencia = visao_.Indice(u"rgpMostraReferencia"_s);
    fat.append({u"EXIBE_REF_PROD"_s, referencia == 1 ? u"S"_s : u"N"_s});
    fat.append({u"EXIBE_REF_FABRIC"_s, referencia == 2 ? u"S"_s : u"N"_s});
    const QString clienteAv = visao_.Texto(u"ClienteAv"_s).trimmed();
    if (!clienteAv.isEmpty())
        fat.append({u"CLIENTEAV"_s, clienteAv});
    if (temColuna(TTabelaFat::Parafat, u"DT_MOVBLOQUEIO"_s)) {
        const QDate d = QDate::fromString(visao_.Texto(u"DtBloqueio"_s).trimmed(), u"dd/MM/yyyy"_s);
        // Without a valid date the column gets a null that still carries the date type, not an
        // empty text.
        fat.append({u"DT_MOVBLOQUEIO"_s, d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate))});
    }
    gravarBoletos(fat);

    TColunasParamFat& tlm = colunas[TTabelaFat::Paratlm];
    tlm.append({u"GRAVAVENDA"_s, codigosMarcados(u"lbGravaVenda"_s)});

    // In the order of the screen: PARACAD, PARANF, PARAFAT with its
    // companions, PARAPESQ, PARATLM.
    const bool usarLog = stored(TTabelaFat::Paracad, u"USARLOG"_s).trimmed() == u"S"_s;
    bo()->GravaColunasFat(TTabelaFat::Paracad, colunas[TTabelaFat::Paracad]);
    if (usarLog)
        TLogBO::get()->RegistraLog(TParametrosBO::TabelaParacad(), {}, {}, paramFatAcaoAlteracao, conexao_);
    bo()->GravaColunasFat(TTabelaFat::Paranf, colunas[TTabelaFat::Paranf]);
    bo()->GravaColunasFat(TTabelaFat::Parafat, colunas[TTabelaFat::Parafat]);
    // Turning grade control off also resets this setting for the branch; with it on, nothing is
    // written here.
    if (!marcado(u"ControleGrade"_s))
        bo()->GravaUsarRefGradeParanfe(filial, u"N"_s);
    if (estado == u"DF"_s)
        bo()->GravaParaDiv(u"PADRAOALTINFOITENSNF"_s, u"I"_s, visao_.Indice(u"rdgDefinirPadraoAltItens"_s));
    for (const auto& k : chavesDiv)
        bo()->GravaParaDiv(k.first, u"I"_s, k.second);
    for (const auto& k : chavesDivEmp)
        bo()->GravaParaDivEmp(filial, k.first, u"I"_s, k.second, {}, 0, conexao_);

    gravarPesquisaProduto();
    bo()->GravaColunasFat(TTabelaFat::Parapesq, colunas[TTabelaFat::Parapesq]);
    if (usarLog)
        TLogBO::get()->RegistraLog(TParametrosBO::TabelaParafat(), {}, {}, paramFatAcaoAlteracao, conexao_);

    bo()->GravaConciliacaoCartao(filial, marcado(u"ckbUsaConcCartao"_s) ? u"S"_s : u"N"_s);
    bo()->GravaColunasFat(TTabelaFat::Paratlm, colunas[TTabelaFat::Paratlm]);

    if (GravaCaminhoVersoes)
        GravaCaminhoVersoes();

    try {
        // The current row is copied and one field changed, so the other PDV settings survive the
        // write; without a row a default one is used.
        const auto atual = bo()->RetornaParapdv();
        TParapdv pdv = atual ? *atual : TParapdv();
        pdv.SetObrigacodautorizacaopdv(marcado(u"ckbObrigaPDV"_s) ? u"S"_s : u"N"_s);
        bo()->GravaParapdv(pdv);
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os parâmetros do PDV."_s + MensagemDe(e));
    }

    // The cost formula has its own write, in upper case; that is why the ICMS search also looks
    // for the upper-cased names.
    bo()->GravaFormulaCusto(TParametrosBO::TabelaParafat(), visao_.Texto(u"FormulaPC"_s).toUpper());
    // The scaled commission is not offered here: what is stored stays.
    if (!tipoComissaoEscalonada_.isEmpty()) {
        try {
            bo()->GravaColunasFat(TTabelaFat::Parafat,
                                  {{u"TIPO_COMISSAO_ESCALONADA"_s, tipoComissaoEscalonada_.toInt()}});
        } catch (const std::exception&) {
            throw Exception(u"Houve um erro ao atualizar a comissao escalonada."_s);
        }
    }

    // The formulas, those without recoverable taxes among them.
    if (GravaExtras) {
        try {
            GravaExtras(conexao_);
        } catch (const std::exception&) {
            throw Exception(u"Houve um erro ao atualizar os preços de custo sem impostos recuperáveis."_s);
        }
    }

    // The invoice numbers go last, just before the commit.
    if (GravaNumeracao)
        GravaNumeracao();
}

void TParametrosFaturamento::gravarPesquisaProduto()
{
    QString chaves[3];
    // Stored names are the starting point, so a position that no field claims keeps its old name.
    // Only claimed positions go into valores and are written.
    for (int n = 1; n <= 3; ++n)
        chaves[n - 1] = stored(TTabelaFat::Parapesq, u"CHAVE%1"_s.arg(n)).trimmed();
    TColunasParamFat valores;
    for (const TChavePesqFat& c : paramFatChaves) {
        const int n = visao_.Texto(QString::fromLatin1(c.Controle)).trimmed().toInt();
        if (n >= 1 && n <= 3) {
            chaves[n - 1] = QString::fromUtf8(c.Nome);
            valores.append({u"CHAVE%1"_s.arg(n), chaves[n - 1]});
        }
    }
    // With nothing stored and no position from 1 to 3 typed, the default order is written: Código
    // Produto, Referência and Referência Fabricante as 1, 2 and 3.
    if (chaves[0].isEmpty() && chaves[1].isEmpty() && chaves[2].isEmpty()) {
        valores.clear();
        for (int n = 1; n <= 3; ++n)
            valores.append({u"CHAVE%1"_s.arg(n), QString::fromUtf8(paramFatChaves[n - 1].Nome)});
    }
    bo()->GravaColunasFat(TTabelaFat::Parapesq, valores);
}

void TParametrosFaturamento::gravarBoletos(QList<QPair<QString, QVariant>>& Parafat)
{
    const TTabelaFat fat = TTabelaFat::Parafat;
    const QString banco = visao_.Texto(u"CodBanco"_s).trimmed();
    // The bank is padded to four digits and its last three kept: "123" becomes "0123", then "123".
    // This is what the load reads back from the front of BANCOCARTBOLETANF.
    const QString banco3 = banco.isEmpty() ? QString() : paramFatBanco4(banco).mid(1, 3);
    const QString carteira = visao_.Texto(u"Carteira"_s).trimmed();
    auto seExiste = [&](const char* Coluna, const QVariant& Valor) {
        const QString c = QString::fromLatin1(Coluna);
        if (temColuna(fat, c))
            Parafat.append({c, Valor});
    };
    // Per-branch mode writes the branch's own row, then blanks the shared PARAFAT columns listed
    // below, and returns before the shared values are set.
    if (marcado(u"chkUsaParamPorFilial"_s)) {
        try {
            TParafatemp m;
            m.SetCodempresa(ValoresLogin().FilialLogada);
            m.SetBancoboletonf(banco3.trimmed());
            m.SetCarteiraboletonf(carteira);
            // Must come after the bank and portfolio setters, whose values it joins.
            m.SetBancocartboletonf(m.GetBancoboletonf() + m.GetCarteiraboletonf());
            m.SetConvenioboletonf(visao_.Texto(u"Convenio"_s).trimmed());
            m.SetImpressoraboleto(visao_.Texto(u"MostraImpress"_s).trimmed());
            m.SetAgencia(visao_.Texto(u"MostraAgencia"_s).trimmed());
            m.SetConta(visao_.Texto(u"MostraConta"_s).trimmed());
            m.SetImpboletoaposfaturar(visao_.Indice(u"ImpBoletaAposFaturar"_s));
            m.SetTipoImpBoleto(visao_.Indice(u"TIPOIMPBOLETA"_s));
            m.SetTipoBoleto(visao_.Indice(u"ImpBoletaPP"_s));
            m.SetTipoMensagemBoleto(visao_.Indice(u"RgMensagem"_s));
            m.SetAgruparBoletos(marcado(u"BoxAgruparBoletos"_s) ? 1 : 0);
            bo()->GravaParafatemp(m);
        } catch (const std::exception& e) {
            throw Exception(u"Falha ao gravar os parâmetros de faturamento por filial."_s + MensagemDe(e));
        }
        for (const char* c : {"BANCOCARTBOLETANF", "CONVENIO", "IMPRESSORABOLETA", "IMPBOLETAAPOSFATURAR",
                              "TIPOIMPBOLETA", "AGRUPARBOLETOS"})
            seExiste(c, QString());
        // -1 stands for no choice in the number columns; for IMPBOLETAPP the load ignores it.
        seExiste("IMPBOLETAPP", -1);
        seExiste("TIPOMENSAGEMBOLETA", -1);
        return;
    }
    seExiste("IMPBOLETAAPOSFATURAR", visao_.Indice(u"ImpBoletaAposFaturar"_s) == 0 ? u"S"_s : u"N"_s);
    seExiste("IMPBOLETAPP", visao_.Indice(u"ImpBoletaPP"_s));
    seExiste("AGRUPARBOLETOS", marcado(u"BoxAgruparBoletos"_s) ? u"S"_s : u"N"_s);
    seExiste("TIPOIMPBOLETA", visao_.Indice(u"TIPOIMPBOLETA"_s) == 0 ? u"M"_s : u"L"_s);
    seExiste("BANCOCARTBOLETANF", banco.isEmpty() ? QString() : banco3 + carteira);
    seExiste("AGENCIA", visao_.Texto(u"MostraAgencia"_s).trimmed());
    seExiste("CONTA", visao_.Texto(u"MostraConta"_s).trimmed());
    seExiste("IMPRESSORABOLETA", visao_.Texto(u"MostraImpress"_s));
    seExiste("CONVENIO", visao_.Texto(u"Convenio"_s));
    seExiste("TIPOMENSAGEMBOLETA", visao_.Indice(u"RgMensagem"_s));
}

// --- Parameter search -------------------------------------------------------

void TParametrosFaturamento::edtPesquisaParametroClick()
{
    if (visao_.Texto(u"edtPesquisaParametro"_s) == TextoPesquisaInicial())
        visao_.DefinirTexto(u"edtPesquisaParametro"_s, {});
}

bool TParametrosFaturamento::pesquisar(bool Frente)
{
    const QString texto = visao_.Texto(u"edtPesquisaParametro"_s).trimmed();
    if (texto.isEmpty() || texto == TextoPesquisaInicial()) {
        TMessageUtil::MostrarAlerta(u"Favor informar o nome da configuração para pesquisa."_s);
        return false;
    }
    QStringList palavras;
    // Each word is escaped, so signs such as ( or + are taken literally, then joined with .*:
    // "venda lote" finds captions with both words in that order, with anything between.
    for (const QString& p : texto.split(u' ', Qt::SkipEmptyParts))
        palavras << QRegularExpression::escape(p);
    const QRegularExpression padrao(palavras.join(u".*"_s), QRegularExpression::CaseInsensitiveOption);

    const auto lista = catalogoFat::Parametros();
    const int n = static_cast<int>(lista.size());
    // posicaoPesquisa_ is the last hit. A backward search with none starts from n, so its first
    // step lands on the last entry; a forward one from -1 lands on entry 0.
    int i = !Frente && posicaoPesquisa_ < 0 ? n : posicaoPesquisa_;
    for (;;) {
        i += Frente ? 1 : -1;
        if (Frente ? i >= n : i < 0)
            break;
        const TParametro& p = lista[static_cast<std::size_t>(i)];
        const QString controle = catalogoFat::Texto(p.Controle);
        // Entries whose control is hidden are passed over, as there would be nothing to show the
        // user.
        if (!visao_.Visivel(controle) || !catalogoFat::Legenda(p).contains(padrao))
            continue;
        posicaoPesquisa_ = i;
        visao_.MostrarAba(p.Aba);
        visao_.Focar(controle);
        return true;
    }
    // The position is reset so that the same search, repeated, starts over: a forward one from
    // entry 0, a backward one from the last.
    posicaoPesquisa_ = Frente ? -1 : n;
    TMessageUtil::MostrarInformacao(
        u"A pesquisa foi concluída. Não foi encontrado mais nenhum parâmetro."_s);
    return false;
}
