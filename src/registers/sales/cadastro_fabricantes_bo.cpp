/*
 * Applies the rules of the manufacturers register on top of TCadfabrDao, which is built anew on
 * the shared connection for each call. A typed code is padded before it is looked up, and a typed
 * CNPJ is reduced to its digits before its length and validity are tested. Writes run inside
 * ExecutarEmTransacao together with their integration entry, so both stand or fall as one.
 * Retorna, Altera and Exclui use the code as given, so callers pass it already completed.
 */
#include "registers/sales/cadastro_fabricantes_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "registers/sales/consultas_registros.h"

namespace {
constexpr int kLarguraFabricante = 5;
}

QStringList TCadastroFabricantesBO::Codigos()
{
    QStringList r;
    for (const auto& f : Lista(false))
        r << f->GetCodfabric().trimmed();
    return r;
}

std::vector<std::unique_ptr<TCadfabr>> TCadastroFabricantesBO::Lista(bool PorDescricao)
{
    return TCadfabrDao(conexao_).Lista(PorDescricao);
}

std::unique_ptr<TCadfabr> TCadastroFabricantesBO::Retorna(const QString& Codigo)
{
    return TCadfabrDao(conexao_).RetornaCadfabr(Codigo);
}

TProximoCodigo TCadastroFabricantesBO::ProximoCodigo()
{
    return TProximoCodigo::DoMaior(TCadfabrDao(conexao_).MaiorCodigo(false), kLarguraFabricante);
}

QString TCadastroFabricantesBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, kLarguraFabricante);
}

TCodigoCadastro TCadastroFabricantesBO::ConfereCodigo(const QString& Digitado)
{
    // A refusal of form ends the check before the table is read. The false given to Confere asks
    // for a code that exists, so the message for a duplicate stays empty.
    const QString codigo = CodigoCompleto(Digitado);
    const TCodigoCadastro forma = TCodigoCadastro::ConfereNumero(
        Digitado, codigo, QStringLiteral("O campo do Código não pode ficar em branco !"),
        QStringLiteral("Código inválido !"));
    if (!forma.Aceito())
        return forma;
    return TCodigoCadastro::Confere(false, Retorna(codigo) != nullptr, QString(),
                                    QStringLiteral("Código não cadastrado !"));
}

QString TCadastroFabricantesBO::Digitos(const QString& Mascarado)
{
    // Mask underscores become blanks instead of vanishing, so only gaps at the ends are trimmed:
    // "12.345.678/0001-__" gives the 12 characters "123456780001", while a gap in the middle still
    // counts towards the length.
    QString d = Mascarado;
    d.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.')).replace(QLatin1Char('_'),
                                                                                         QLatin1Char(' '));
    return d.trimmed();
}

TCodigoCadastro TCadastroFabricantesBO::ConfereCnpj(const QString& Mascarado, bool Inclusao)
{
    const QString digitos = Digitos(Mascarado);
    if (digitos.isEmpty())
        return TCodigoCadastro::Aceita();
    if (digitos.size() < 14)
        return TCodigoCadastro::Recusado(QStringLiteral("CNPJ incompleto!"), false);
    if (!FValidaCPFCNPJ(digitos, QStringLiteral("J")))
        return TCodigoCadastro::Recusado(QStringLiteral("CNPJ inválido!"), true);
    // Comes last because it alone reads the database; the lookup takes the masked text, the form
    // in which the CNPJ is kept.
    if (Inclusao && !CodigoDoCnpj(Mascarado).isEmpty())
        return TCodigoCadastro::Recusado(QStringLiteral("CNPJ já cadastrado!"), true);
    return TCodigoCadastro::Aceita();
}

QString TCadastroFabricantesBO::CodigoDoCnpj(const QString& Mascarado)
{
    const auto f = TCadfabrDao(conexao_).PorCnpj(Mascarado);
    return f ? f->GetCodfabric().trimmed() : QString();
}

bool TCadastroFabricantesBO::EmUso(const QString& Codigo)
{
    return TConsultasRegistros(conexao_).FabricanteEmUso(Codigo);
}

void TCadastroFabricantesBO::integra(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("CADFABR"),
        TCondicaoSQL(QStringLiteral("CODFABRIC = :CODFABRIC"), {{QStringLiteral("CODFABRIC"), Codigo}}),
        QStringLiteral("CadFabr"), Codigo, Acao);
}

TCadastroFabricantesBO::TInclusao TCadastroFabricantesBO::Inclui(TCadfabr Fabricante)
{
    TInclusao r;
    conexao_->ExecutarEmTransacao([&] {
        TCadfabrDao dao(conexao_);
        const TProximoCodigo codigo = TProximoCodigo::DoMaior(dao.MaiorCodigo(true), kLarguraFabricante);
        // Throwing here leaves the transaction before anything is inserted or journalled.
        if (!codigo.Proposto())
            throw Exception(codigo.Aviso);
        Fabricante.SetCodfabric(codigo.Codigo);
        dao.Inserir(Fabricante);
        integra(codigo.Codigo, QStringLiteral("I"));
        r.Codigo = codigo.Codigo;
        // Read after the insert, so the new row already counts: with "00041" as the highest code,
        // this saves "00042" and proposes "00043".
        r.Proximo = ProximoCodigo();
    });
    return r;
}

void TCadastroFabricantesBO::Altera(const TCadfabr& Fabricante)
{
    conexao_->ExecutarEmTransacao([&] {
        TCadfabrDao(conexao_).Alterar(Fabricante);
        integra(Fabricante.GetCodfabric(), QStringLiteral("A"));
    });
}

void TCadastroFabricantesBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // Journalled before the delete, while the row that the condition selects is still there.
        integra(Codigo, QStringLiteral("E"));
        TCadfabrDao(conexao_).Excluir(Codigo);
    });
}
