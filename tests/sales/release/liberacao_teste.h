#pragma once

#include "invoicing/issuing/money/liberacao_pedido.h"
#include "model/pedidos/liberacao/requisicao_liberacao.h"

#include "core/db/sql_connection.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// The manager's station: the approver's stand-in sets STATUS "A" on the
// request of that number from an attachment of its own, in a process of its
// own. The embedded engine lets one process at a time open the file, so the
// test's connection lets go of it first (it opens again on its next use).
// The stand-in's exit code (-1 when it did not end).
inline int aprovarRequisicao(const QString& Banco, TSQLConnection* Conexao, const QString& Numero,
                             QString* Erro = nullptr)
{
    if (Conexao)
        Conexao->Close();
    QProcess p;
    p.start(QStringLiteral(MOVANTA_APROVADOR), {Banco, Numero});
    if (!p.waitForFinished(30000)) {
        p.kill();
        return -1;
    }
    if (Erro)
        *Erro = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

// An invoice screen that keeps requests, as the issuing form does: invoice
// requests of branch "01" with a short text, one release flag.
class LiberacaoFaturaTeste : public ILiberacaoPedido {
public:
    explicit LiberacaoFaturaTeste(TSQLConnection* Conexao) : conexao_(Conexao) {}
    QString FMontaDadosRequis() override
    {
        return QStringLiteral("Nº. Liberação: ") + requisicaoLiberacao::Numero(numero);
    }
    int NumeroLiberacao() const override { return numero; }
    bool SenhaLiberada() const override { return liberada; }
    void DefinirSenhaLiberada(bool L) override { liberada = L; }
    int GravaRequisicaoLiberacao(const QString& CodSenha) override
    {
        return requisicaoLiberacao::Gravar(conexao_, requisicaoLiberacao::kTipoFatura, QStringLiteral("01"), CodSenha,
                                           [this](int N) {
                                               numero = N;
                                               return FMontaDadosRequis();
                                           });
    }
    bool LiberacaoRemotaAprovada() override
    {
        if (!requisicaoLiberacao::Aprovada(conexao_, numero, requisicaoLiberacao::kTipoFatura, QStringLiteral("01")))
            return false;
        numero = 0;
        return true;
    }
    bool SenhaConfere(const QString&) const override { return false; }

    int numero = 0;
    bool liberada = true;

private:
    TSQLConnection* conexao_;
};
