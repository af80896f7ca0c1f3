/*
 * Runs a register's write inside a transaction on one of two connections, chosen at construction
 * by bde_. Iniciar, Confirmar and Cancelar each give passo a pair of routines, and passo calls the
 * one that fits and raises its failure again as Exception. Executar places the write between the
 * first two and falls back on the third, while Tentar turns what Executar raises into a message
 * and false.
 */
#include "core/conexao/transacao_cadastro.h"

#include "core/conexao/db_movanta.h"
#include "core/conexao/transacoes.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"

TTransacaoCadastro::TTransacaoCadastro(bool Bde, TSQLConnection* Conexao) : bde_(Bde), conexao_(Conexao) {}

TCustomConnection* TTransacaoCadastro::Banco() const
{
    if (bde_)
        return dbMovanta::atual();
    return conexao_;
}

void TTransacaoCadastro::passo(void (*Bde)(TDatabase*), void (*Sql)(TSQLConnection*, int))
{
    try {
        // The 1 is not negative, so PIniciaTransacao joins a transaction that is already running
        // instead of opening another.
        if (bde_)
            Bde(dbMovanta::atual());
        else
            Sql(conexao_, 1);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TTransacaoCadastro::Iniciar()
{
    passo(PIniciaTransacaoBDE, PIniciaTransacao);
}

void TTransacaoCadastro::Confirmar()
{
    passo(PConfirmaTransacaoBDE, PConfirmaTransacao);
}

void TTransacaoCadastro::Cancelar()
{
    passo(PCancelaTransacaoBDE, PCancelaTransacao);
}

void TTransacaoCadastro::Executar(const std::function<void()>& Escrita)
{
    try {
        Iniciar();
        Escrita();
        Confirmar();
    } catch (const std::exception& e) {
        // The text is taken before Cancelar runs, so the message raised below is that of the first
        // failure.
        const QString texto = MensagemDe(e);
        try {
            Cancelar();
        } catch (const std::exception&) {
            // Nothing left to undo (the transaction never opened).
        }
        throw Exception(texto);
    }
}

bool TTransacaoCadastro::Tentar(const std::function<void()>& Escrita, const std::function<void(const QString&)>& Mostrar)
{
    try {
        Executar(Escrita);
    } catch (const std::exception& e) {
        Mostrar(MensagemDe(e));
        return false;
    }
    return true;
}
