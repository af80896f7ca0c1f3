/*
 * Runs the product groups register over a TGruprodDao built for each call, on a connection the
 * caller keeps alive. A save or a delete joins the row change and its integration journal entry in
 * one transaction, so neither is kept without the other. ConfereCodigo and UsoQueImpedeExclusao
 * only answer questions; Grava and Exclui do not call them, so they belong before the write.
 */
#include "model/produto/tabelas/cadastro_grupos_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "model/produto/tabelas/gruprod_dao.h"

TCadastroGruposBO::TCadastroGruposBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

QStringList TCadastroGruposBO::Codigos()
{
    return TGruprodDao(conexao_).Codigos();
}

QString TCadastroGruposBO::ProximoCodigo()
{
    return cadastroTabela::ProximoCodigo(Codigos(), 3);
}

std::vector<std::unique_ptr<TGruprod>> TCadastroGruposBO::Lista(bool PorDescricao)
{
    return TGruprodDao(conexao_).Lista(PorDescricao);
}

std::unique_ptr<TGruprod> TCadastroGruposBO::Retorna(const QString& Codigo)
{
    return TGruprodDao(conexao_).RetornaGruprod(Codigo);
}

QString TCadastroGruposBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, 3);
}

// The form is checked first and existence second, so a blank or non-numeric entry is answered
// without reading the table. A typed 7 is looked up as 007, the form in which codes are kept.
TCodigoCadastro TCadastroGruposBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    const QString codigo = CodigoCompleto(Digitado);
    const TCodigoCadastro forma =
        TCodigoCadastro::ConfereNumero(Digitado, codigo, QStringLiteral("O campo do código não pode ficar em branco."),
                                       QStringLiteral("Código inválido."));
    if (!forma.Aceito())
        return forma;
    // Inclusao turns the rule round: a new group needs a code not yet in the list, any other
    // operation one that is there.
    return TCodigoCadastro::Confere(Inclusao, Codigos().contains(codigo), QStringLiteral("Código já cadastrado."),
                                    QStringLiteral("Código não cadastrado."));
}

void TCadastroGruposBO::gravaIntegracao(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("GRUPROD"),
        TCondicaoSQL(QStringLiteral("CODGRUPO = :CODGRUPO"), {{QStringLiteral("CODGRUPO"), Codigo}}),
        QStringLiteral("GruProd"), Codigo, Acao);
}

void TCadastroGruposBO::Grava(const TGruprod& Grupo, bool Inclusao, bool Reajustar, const QString& Filial)
{
    conexao_->ExecutarEmTransacao([&] {
        TGruprodDao dao(conexao_);
        if (Inclusao)
            dao.Inserir(Grupo);
        else
            dao.Alterar(Grupo);
        // The journal comes after the write because it reads the group's row back from the table,
        // and so finds the new values.
        gravaIntegracao(Grupo.GetCodgrupo(), Inclusao ? QStringLiteral("I") : QStringLiteral("A"));
        // Repricing shares the transaction, so a failure here also undoes the group's save and its
        // journal row.
        if (Reajustar)
            dao.AplicarMarkupGrupo(Grupo.GetCodgrupo(), Filial);
    });
}

// Products are asked first, so a group named by both products and subgroups is reported as
// Produto(s).
QString TCadastroGruposBO::UsoQueImpedeExclusao(const QString& Codigo)
{
    TGruprodDao dao(conexao_);
    if (dao.TemProdutos(Codigo))
        return QStringLiteral("Produto(s)");
    if (dao.TemSubgrupos(Codigo))
        return QStringLiteral("SubGrupo(s)");
    return QString();
}

void TCadastroGruposBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // The journal reads the row by its code, so it must run while the row still exists; after
        // Excluir it would find nothing.
        gravaIntegracao(Codigo, QStringLiteral("E"));
        TGruprodDao(conexao_).Excluir(Codigo);
    });
}

int TCadastroGruposBO::ProdutosNoCatalogo(const QString& Codigo)
{
    return TGruprodDao(conexao_).ProdutosNoCatalogo(Codigo);
}

QByteArray TCadastroGruposBO::RetornaImagem(const QString& Codigo)
{
    return TGruprodDao(conexao_).RetornaImagemGrupo(Codigo);
}

void TCadastroGruposBO::GravaImagem(const QString& Codigo, const QByteArray& Foto)
{
    TGruprodDao(conexao_).GravaImagemGrupo(Codigo, Foto);
}
