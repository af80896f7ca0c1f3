/*
 * Reads wallet configurations and adds a token that is not a column of their table. Both readers
 * fetch first and then pass what they found to completar, which asks for the wallet's kind and
 * looks up the branch's token only when the answer is yes. A list therefore costs further lookups
 * for its rows, all on this DAO's connection.
 */
#include "model/pagamentos/digital/configcarteiradigital_dao.h"

#include "model/pagamentos/digital/carteiradigital_dao.h"
#include "model/pedidos/falha_dao.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"

TConfigcarteiradigitalDAO::TConfigcarteiradigitalDAO(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("CONFIGCARTEIRADIGITAL");
    ClasseModelo = &TConfigcarteiradigital::staticMetaObject;
    Conexao = Conexao_;
}

void TConfigcarteiradigitalDAO::completar(TConfigcarteiradigital& Configuracao)
{
    // The wallet kind is asked on this DAO's own connection, so a
    // configuration read inside a running transaction sees that
    // transaction's wallet rows.
    if (TCarteiradigitalDAO(Conexao).UsaZevirArid(Configuracao.GetIdcarteiradigital()))
        RetornarTokenZevirArid(Configuracao.GetCodempresa(), Configuracao.TokenZevirArid);
}

std::unique_ptr<TConfigcarteiradigital> TConfigcarteiradigitalDAO::RetornarConfiguracao(const TCondicaoSQL& Filtro)
{
    auto configuracao = Retornar<TConfigcarteiradigital>(Filtro);
    // No match gives a null pointer, which must not be dereferenced here.
    if (configuracao)
        completar(*configuracao);
    return configuracao;
}

std::unique_ptr<TColConfigcarteiradigital> TConfigcarteiradigitalDAO::RetornarConfiguracoes(const TCondicaoSQL& Filtro)
{
    auto lista = RetornarLista<TConfigcarteiradigital>(Filtro);
    if (lista) {
        // The items are completed in place, so the list returned is the one that carries the
        // tokens.
        for (TConfigcarteiradigital* c : lista->Itens())
            completar(*c);
    }
    return lista;
}

void TConfigcarteiradigitalDAO::RetornarTokenZevirArid(const QString& CodEmpresa, QString& Token)
{
    // Clearing first keeps a failed lookup from leaving an earlier branch's token in the caller's
    // string.
    Token.clear();
    try {
        Token = TParametrosBO::NovaInstancia(Conexao)
                    ->BuscaParaDivEmp(CodEmpresa, QStringLiteral("TOKEN_ZEVIRARID"))
                    ->GetCampoBlob();
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao buscar o ID_Token do NorvaBank."), e);
    }
}
