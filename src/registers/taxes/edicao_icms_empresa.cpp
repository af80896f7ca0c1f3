/*
 * Holds the ICMS rows of one product, one per branch, while they are edited. Branches and
 * classifications are read on construction and serve both the checks and the names shown. Carregar
 * copies the caller's list into linhas_, Incluir and Excluir change that copy, and PreencherLista
 * writes it back. ChecaInclusao belongs before Incluir, which adds the row without checking it.
 */
#include "registers/taxes/edicao_icms_empresa.h"

#include "registers/taxes/consultas_icms_empresa.h"

using namespace Qt::Literals::StringLiterals;

// The connection is used only here; branches or classifications registered later are unknown to
// this object.
TEdicaoIcmsEmpresa::TEdicaoIcmsEmpresa(TCustomConnection* Conexao)
{
    TConsultasIcmsEmpresa consultas(Conexao);
    filiais_ = consultas.Filiais();
    classificacoes_ = consultas.Classificacoes();
}

// Achou tells a code that is missing from one whose text is empty, since both return an empty
// string.
QString TEdicaoIcmsEmpresa::textoDe(const QList<QPair<QString, QString>>& Pares, const QString& Codigo, bool& Achou)
{
    for (const auto& [codigo, texto] : Pares)
        if (codigo == Codigo) {
            Achou = true;
            return texto;
        }
    Achou = false;
    return {};
}

bool TEdicaoIcmsEmpresa::FilialCadastrada(const QString& CodEmpresa) const
{
    bool achou = false;
    // The lists hold trimmed codes, so the searched code is trimmed to match.
    textoDe(filiais_, CodEmpresa.trimmed(), achou);
    return achou;
}

bool TEdicaoIcmsEmpresa::ClassificacaoCadastrada(const QString& CodClasFis) const
{
    bool achou = false;
    textoDe(classificacoes_, CodClasFis.trimmed(), achou);
    return achou;
}

void TEdicaoIcmsEmpresa::Carregar(const TColTributIcmsEmpresa& Lista)
{
    linhas_.clear();
    for (int i = 0; i < Lista.Count(); ++i) {
        const TIcmsPorEmpresa& e = Lista[i];
        // Only an exact "S" becomes "Sim"; any other value, an empty one included, is shown as
        // "Não".
        linhas_.push_back({e.CodEmpresa(), e.NomeEmpresa(), e.AliqIcms(), e.BaseIcms(), e.AliqIcmsEcf(),
                           e.Substrib() == QLatin1String("S") ? u"Sim"_s : u"Não"_s, e.CodClasFis(), e.CodNbm()});
    }
}

std::optional<QString> TEdicaoIcmsEmpresa::ChecaTaxa(Campo Taxa, double Valor)
{
    QString rotulo;
    switch (Taxa) {
    case Campo::AliqIcms: rotulo = u"Alíquota de ICMS"_s; break;
    case Campo::BaseIcms: rotulo = u"Base de ICMS"_s; break;
    case Campo::AliqIcmsEcf: rotulo = u"Alíquota de ICMS do ECF"_s; break;
    // Fields that are not rates pass without a check.
    default: return std::nullopt;
    }
    // Both limits are allowed: 0 and 100 pass, while -0.01 and 100.01 are refused.
    if (Valor < 0)
        return rotulo + u" não pode ser menor que zero."_s;
    if (Valor > 100)
        return rotulo + u" não pode ser maior que 100."_s;
    return std::nullopt;
}

std::optional<QString> TEdicaoIcmsEmpresa::ChecaFilial(const QString& CodEmpresa) const
{
    if (!FilialCadastrada(CodEmpresa))
        return u"Filial não cadastrada."_s;
    return std::nullopt;
}

std::optional<QString> TEdicaoIcmsEmpresa::ChecaClassificacao(const QString& CodClasFis) const
{
    // The classification is optional, so a blank one is accepted and only a filled one must be
    // registered.
    if (!CodClasFis.trimmed().isEmpty() && !ClassificacaoCadastrada(CodClasFis))
        return u"Classificação fiscal não cadastrada."_s;
    return std::nullopt;
}

// Stops at the first problem and returns it with its field. A branch already in the rows is
// reported before its registration is checked, so a loaded row whose branch is no longer
// registered still gives the duplicate message.
std::optional<TEdicaoIcmsEmpresa::Recusa> TEdicaoIcmsEmpresa::ChecaInclusao(const Entrada& Dados) const
{
    const QString filial = Dados.codEmpresa.trimmed();
    if (filial.isEmpty())
        return Recusa{Campo::CodEmpresa, u"Filial não pode ficar em branco."_s};
    for (const Linha& l : linhas_)
        if (l.codEmpresa.trimmed() == filial)
            return Recusa{Campo::CodEmpresa, u"Já foi inserida a tributação para esta empresa."_s};
    if (const auto erro = ChecaFilial(filial))
        return Recusa{Campo::CodEmpresa, *erro};
    if (const auto erro = ChecaClassificacao(Dados.codClasFis))
        return Recusa{Campo::CodClasFis, *erro};
    // The rates are tested in this order, so with a negative AliqIcms and a BaseIcms of 120 only
    // the first is reported.
    const std::pair<Campo, double> taxas[] = {
        {Campo::AliqIcms, Dados.aliqIcms}, {Campo::BaseIcms, Dados.baseIcms}, {Campo::AliqIcmsEcf, Dados.aliqIcmsEcf}};
    for (const auto& [campo, valor] : taxas)
        if (const auto erro = ChecaTaxa(campo, valor))
            return Recusa{campo, *erro};
    return std::nullopt;
}

void TEdicaoIcmsEmpresa::Incluir(const Entrada& Dados)
{
    bool achou = false;
    Linha l;
    l.codEmpresa = Dados.codEmpresa.trimmed();
    // The value of achou is not used: an unregistered code simply leaves the name empty.
    l.nomeEmpresa = textoDe(filiais_, l.codEmpresa, achou);
    l.aliqIcms = Dados.aliqIcms;
    l.baseIcms = Dados.baseIcms;
    l.aliqIcmsEcf = Dados.aliqIcmsEcf;
    l.substituicao = Dados.substituicao ? u"Sim"_s : u"Não"_s;
    l.codClasFis = Dados.codClasFis.trimmed();
    // A blank classification skips the search and leaves the NBM empty.
    l.nbm = l.codClasFis.isEmpty() ? QString() : textoDe(classificacoes_, l.codClasFis, achou);
    linhas_.push_back(l);
}

void TEdicaoIcmsEmpresa::Excluir(int Indice)
{
    // An index out of range is ignored. Removing a row moves the later ones down by one, so
    // indexes held from before no longer fit.
    if (Indice >= 0 && Indice < static_cast<int>(linhas_.size()))
        linhas_.erase(linhas_.begin() + Indice);
}

void TEdicaoIcmsEmpresa::PreencherLista(TColTributIcmsEmpresa& Lista, const QString& CodProd) const
{
    // The list is emptied first, so deleted rows disappear from it and kept ones are not doubled.
    Lista.Limpar();
    for (const Linha& l : linhas_) {
        auto* e = new TIcmsPorEmpresa;
        e->SetCodEmpresa(l.codEmpresa);
        // Every row takes the product code given here, as the edited rows hold none.
        e->SetCodProd(CodProd);
        e->SetNomeEmpresa(l.nomeEmpresa);
        e->SetAliqIcms(l.aliqIcms);
        e->SetBaseIcms(l.baseIcms);
        e->SetAliqIcmsEcf(l.aliqIcmsEcf);
        // Reverses the mapping of Carregar: the first letter of "Sim" is "S" and of "Não" is "N".
        // A loaded value that was neither therefore goes back as "N".
        e->SetSubstrib(l.substituicao.left(1));
        e->SetCodClasFis(l.codClasFis);
        e->SetCodNbm(l.nbm);
        Lista.Adicionar(e);
    }
}
