/*
 * Applies the CEST register's text rules and passes reads and writes on to a TCodcestDao made for
 * each call on the same connection. The static checks touch no database and the writes do not call
 * them, so a caller runs them, and CodigoNormalizado, before saving. Anterior and Proximo fall
 * back on the full list to go round at the ends.
 */
#include "registers/taxes/cadastro_cest_bo.h"

#include "core/datas/datas.h"
#include "core/texto/preenchimento.h"
#include "refdata/fiscal/codcest_dao.h"

namespace {

constexpr int kDigitosCest = 7;

// The Windows-1252 signs a description refuses beyond ASCII punctuation,
// as the characters they stand for.
constexpr char16_t kSinaisRecusadosCest[] = {0x0192, 0x00A3, 0x00A8, 0x00AA, 0x00AE, 0x00B4, 0x00B5,
                                         0x00BA, 0x00BC, 0x00BD, 0x00BF, 0x00C6, 0x00D8, 0x00DD,
                                         0x00DF, 0x00E6, 0x00F8, 0x00FD, 0x00FE};

QString textoDaPesquisaCest(QString Texto)
{
    // Quotes go before the trim, so spaces that stood just inside them are dropped too. Single
    // quotes stay, unlike in SemAspas.
    return Texto.remove(QLatin1Char('"')).trimmed();
}

}  // namespace

QString TCadastroCestBO::CodigoNormalizado(const QString& Codigo)
{
    // For example, "123" becomes "0000123".
    return FStrZero(Codigo, kDigitosCest);
}

QString TCadastroCestBO::SoDigitos(const QString& Texto)
{
    QString r;
    for (const QChar c : Texto)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

bool TCadastroCestBO::CaracterePermitido(QChar Caractere)
{
    const char16_t c = Caractere.unicode();
    // Of printable ASCII this lets through letters, digits, space, hyphen, full stop, slash and
    // backslash: the comma (0x2C) is refused, the hyphen next to it (0x2D) passes.
    if ((c >= 0x21 && c <= 0x2C) || (c >= 0x3A && c <= 0x40) || c == 0x5B || (c >= 0x5D && c <= 0x60)
        || (c >= 0x7B && c <= 0x7E))
        return false;
    for (const char16_t s : kSinaisRecusadosCest)
        if (c == s)
            return false;
    return true;
}

QString TCadastroCestBO::SemAspas(const QString& Texto)
{
    QString r = Texto;
    r.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    return r;
}

QString TCadastroCestBO::ConfereDescricao(const QString& Descricao)
{
    if (Descricao.trimmed().isEmpty())
        return QStringLiteral("Descrição do CEST não pode ficar vazio.");
    // Counts the text untrimmed, spaces at the ends included: 500 characters pass, 501 do not.
    if (Descricao.size() > kMaxDescricao)
        return QStringLiteral("Descrição do CEST não pode possuir mais de 500 caractéres.");
    return {};
}

bool TCadastroCestBO::CodigoValido(const QString& Codigo)
{
    const QString c = Codigo.trimmed();
    // Any non-digit makes the two texts differ: "12a" reduces to "12" and is refused. The length
    // is not checked, so "12" passes.
    return !c.isEmpty() && SoDigitos(c) == c;
}

std::unique_ptr<TCodcest> TCadastroCestBO::Busca(const QString& Codigo)
{
    return TCodcestDao(conexao_).Busca(Codigo);
}

std::unique_ptr<TCodcest> TCadastroCestBO::Anterior(const QString& Codigo)
{
    TCodcestDao dao(conexao_);
    if (auto c = dao.Anterior(Codigo))
        return c;
    auto todos = dao.ListaPorCodigo();
    // The item is copied because the list it came from is destroyed on return. Without a list
    // there is no code to go round to, and the answer is nullptr.
    return todos ? std::make_unique<TCodcest>(*todos->GetItem(todos->Count() - 1)) : nullptr;
}

std::unique_ptr<TCodcest> TCadastroCestBO::Proximo(const QString& Codigo)
{
    TCodcestDao dao(conexao_);
    if (auto c = dao.Proximo(Codigo))
        return c;
    auto todos = dao.ListaPorCodigo();
    return todos ? std::make_unique<TCodcest>(*todos->GetItem(0)) : nullptr;
}

std::unique_ptr<TColCodcest> TCadastroCestBO::PesquisaRegistro(const QString& Texto)
{
    const QString t = textoDaPesquisaCest(Texto).toUpper();
    TCodcestDao dao(conexao_);
    return t.isEmpty() ? dao.ListaPorCodigo() : dao.DescricaoContem(t);
}

std::unique_ptr<TColCodcest> TCadastroCestBO::PesquisaLista(const QString& Texto)
{
    const QString t = textoDaPesquisaCest(Texto).toLower();
    TCodcestDao dao(conexao_);
    return t.isEmpty() ? dao.ListaPorCodigo() : dao.DescricaoOuCodigoContem(t);
}

std::unique_ptr<TColCodcest> TCadastroCestBO::Lista()
{
    return TCodcestDao(conexao_).ListaPorCodigo();
}

void TCadastroCestBO::Inclui(const QString& Codigo, const QString& Descricao)
{
    TCodcest c;
    c.SetCodigo(Codigo);
    c.SetDescricao(Descricao);
    c.SetVersion(datas::dataZero());
    c.SetIdCESTJava(0);
    TCodcestDao(conexao_).Insere(c);
}

void TCadastroCestBO::Altera(const TCodcest& Carregado, const QString& CodigoNovo, const QString& Descricao)
{
    // The copy keeps the loaded code, under which the row is found, along with the loaded version
    // and identity; the new code travels apart.
    TCodcest c = Carregado;
    c.SetDescricao(Descricao);
    TCodcestDao(conexao_).Altera(c, CodigoNovo);
}

void TCadastroCestBO::Exclui(const QString& Codigo)
{
    TCodcestDao(conexao_).Exclui(Codigo);
}
