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

void TTransacaoCadastro::Iniciar()
{
    try {
        if (bde_)
            PIniciaTransacaoBDE(dbMovanta::atual());
        else
            PIniciaTransacao(conexao_, 1);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TTransacaoCadastro::Confirmar()
{
    try {
        if (bde_)
            PConfirmaTransacaoBDE(dbMovanta::atual());
        else
            PConfirmaTransacao(conexao_, 1);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TTransacaoCadastro::Cancelar()
{
    try {
        if (bde_)
            PCancelaTransacaoBDE(dbMovanta::atual());
        else
            PCancelaTransacao(conexao_, 1);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TTransacaoCadastro::Executar(const std::function<void()>& Escrita)
{
    try {
        Iniciar();
        Escrita();
        Confirmar();
    } catch (const std::exception& e) {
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
