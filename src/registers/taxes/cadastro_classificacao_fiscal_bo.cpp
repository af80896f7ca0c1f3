/*
 * Checks and saves fiscal classifications. The checks answer with a TCodigoCadastro that accepts
 * the value or carries the refusal's message; the saves do not call them, so the caller checks
 * first. Each write pairs the DAO's statement with integra inside one ExecutarEmTransacao call, so
 * the register and its integration row are kept or undone together.
 */
#include "registers/taxes/cadastro_classificacao_fiscal_bo.h"

#include "access/filiais/consultas_filial.h"
#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/codigos/classificacao/ncm_controller.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "refdata/filiais/filiais_dao.h"
#include "registers/taxes/consultas_classificacao_fiscal.h"

namespace {
constexpr int kLarguraCodigo = 4;
}

QStringList TCadastroClassificacaoFiscalBO::Codigos()
{
    return TClasfiscDao(conexao_).Codigos();
}

std::unique_ptr<TColClasfisc> TCadastroClassificacaoFiscalBO::Lista()
{
    return TClasfiscDao(conexao_).ListaPorCodigo();
}

std::unique_ptr<TClasfisc> TCadastroClassificacaoFiscalBO::Retorna(const QString& Codigo)
{
    return TClasfiscDao(conexao_).RetornarClasfisc(Codigo);
}

QString TCadastroClassificacaoFiscalBO::CodigoPrevisto()
{
    return TClasfiscDao(conexao_).CodigoPrevisto();
}

QString TCadastroClassificacaoFiscalBO::CodigoCompleto(const QString& Digitado)
{
    const QString codigo = Digitado.trimmed();
    bool numero = false;
    // Only the success flag is wanted here: "12" parses and becomes "0012", while "A1" does not
    // and stays "A1".
    codigo.toLongLong(&numero);
    return numero ? FStrZero(codigo, kLarguraCodigo) : codigo;
}

TCodigoCadastro TCadastroClassificacaoFiscalBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    if (Digitado.trimmed().isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("Código não pode ficar em branco!"), true);
    // The lookup uses the completed code, so typing "12" finds "0012". Inclusao decides whether
    // finding it is a refusal or what is wanted.
    return TCodigoCadastro::Confere(Inclusao, Retorna(CodigoCompleto(Digitado)) != nullptr,
                                    QStringLiteral("Código já cadastrado!"), QStringLiteral("Código não cadastrado!"));
}

QString TCadastroClassificacaoFiscalBO::Digitos(const QString& Texto)
{
    QString d;
    // Drops dots and other separators, so "8471.30.12" becomes "84713012".
    for (const QChar c : Texto)
        if (c.isDigit())
            d += c;
    return d.trimmed();
}

TCodigoCadastro TCadastroClassificacaoFiscalBO::ConfereNbm(const QString& Nbm, const QString& EstadoFilial)
{
    const QString nbm = Nbm.trimmed();
    // The state is compared exactly, so it must arrive trimmed and in capitals; EstadoFilial does
    // the trimming.
    if (nbm.isEmpty())
        return EstadoFilial == QLatin1String("MT")
                   ? TCodigoCadastro::Aceita()
                   : TCodigoCadastro::Recusado(QStringLiteral("Código NBM não pode ficar em branco!"), false);
    if (nbm.size() < 2 || nbm.size() > 10)
        return TCodigoCadastro::Recusado(QStringLiteral("Código NBM deve estar entre 2 e 10 dígitos."), true);
    return TCodigoCadastro::Aceita();
}

TCodigoCadastro TCadastroClassificacaoFiscalBO::ConfereNcm(const QString& Ncm, bool& Avisado)
{
    Avisado = false;
    const QString ncm = Digitos(Ncm);
    bool numero = false;
    ncm.toLongLong(&numero);
    // With only digits left, parsing still fails for a number too large for 64 bits, such as
    // twenty nines. A blank text fails to parse as well, but is let through to the checks below.
    if (!ncm.isEmpty() && !numero)
        return TCodigoCadastro::Recusado(QStringLiteral("Código NCM inválido."), true);
    // The table is asked before the blank and length checks, so their messages appear only for a
    // text the table lets through. Avisado tells the caller that the table has already given its
    // own warning.
    if (!TNcmController::get()->FValidaNcm(ncm, true)) {
        Avisado = true;
        return TCodigoCadastro::Recusado(QStringLiteral("Código NCM inválido."), true);
    }
    if (ncm.isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("Código NCM não pode ficar em branco."), true);
    if (ncm.size() < 2 || ncm.size() > 8)
        return TCodigoCadastro::Recusado(QStringLiteral("Código NCM deve estar entre 2 e 8 dígitos."), true);
    return TCodigoCadastro::Aceita();
}

TCodigoCadastro TCadastroClassificacaoFiscalBO::ConfereDctf(const QString& Codigo, const QStringList& Codigos,
                                                            const QString& NaoCadastrado)
{
    const QString codigo = Codigo.trimmed();
    // The typed code is trimmed but the entries of Codigos are not, so the list must hold them
    // without padding for a match.
    if (codigo.isEmpty() || Codigos.contains(codigo))
        return TCodigoCadastro::Aceita();
    return TCodigoCadastro::Recusado(NaoCadastrado, true);
}

QString TCadastroClassificacaoFiscalBO::EstadoFilial(const QString& CodEmpresa)
{
    QString estado;
    TFiliaisDao(conexao_).RetornaEstado(CodEmpresa, estado);
    return estado.trimmed();
}

bool TCadastroClassificacaoFiscalBO::SimplesNacional(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    return TValidaRegimeTributario::FRetornaRegimeEmpresa(Conexao, CodEmpresa)
           == TValidaRegimeTributario::RegimeSimplesNacional;
}

QList<QPair<QString, QString>> TCadastroClassificacaoFiscalBO::CodigosDctf(const QString& PisCofins)
{
    return TConsultasFilial::CodigosDCTF(conexao_, PisCofins);
}

bool TCadastroClassificacaoFiscalBO::EmUso(const QString& Codigo)
{
    return TConsultasClassificacaoFiscal(conexao_).UsadaPorProduto(Codigo);
}

// Records the change under the action given: "I" for an inclusion, "A" for an alteration, "E" for
// an exclusion. It opens no transaction itself and relies on being called inside the write's.
void TCadastroClassificacaoFiscalBO::integra(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("CLASFISC"),
        TCondicaoSQL(QStringLiteral("CODCLASFIS = :CODCLASFIS"), {{QStringLiteral("CODCLASFIS"), Codigo}}),
        QStringLiteral("ClasFisc"), Codigo, Acao);
}

// Clasfisc is taken by value because its code is overwritten: whatever code the caller set, or
// showed from CodigoPrevisto, the one drawn by GerarCodigo is saved and returned.
QString TCadastroClassificacaoFiscalBO::Inclui(TClasfisc Clasfisc)
{
    QString codigo;
    conexao_->ExecutarEmTransacao([&] {
        TClasfiscDao dao(conexao_);
        codigo = dao.GerarCodigo();
        Clasfisc.SetCodclasfis(codigo);
        dao.Inserir(Clasfisc);
        integra(codigo, QStringLiteral("I"));
    });
    return codigo;
}

void TCadastroClassificacaoFiscalBO::Altera(const TClasfisc& Clasfisc)
{
    conexao_->ExecutarEmTransacao([&] {
        TClasfiscDao(conexao_).Alterar(Clasfisc);
        // Comes after the update, so the condition selects the row as saved.
        integra(Clasfisc.GetCodclasfis(), QStringLiteral("A"));
    });
}

void TCadastroClassificacaoFiscalBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // Runs before the delete, while the row its condition selects still exists.
        integra(Codigo, QStringLiteral("E"));
        TClasfiscDao(conexao_).Excluir(Codigo);
    });
}
