/*
 * Finds and stores the print set-up of a menu option, adding the running system and, where needed,
 * this workstation's name to what the caller passes. Each operation makes a short-lived DAO on the
 * shared connection, so no row is cached between calls. Methods that take OpcaoMenu build the
 * stored key through chave(), while those that take Chave expect it ready made. Both writes go
 * through gravarConfirmando, which decides where the transaction begins and ends.
 */
#include "printing/configuracao_impressao_bo.h"

#include "core/db/sql_connection.h"
#include "rotinas/impressao/configura_impressao.h"

using namespace configImpressao;

TConfiguracaoImpressaoBO::TConfiguracaoImpressaoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TConfiguracaoImpressaoBO::chave(const QString& OpcaoMenu)
{
    return FOpcaoMenuImpressao(conexao_, OpcaoMenu);
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoBO::Carrega(const QString& OpcaoMenu, bool& Local)
{
    TConfiguracaoImpressaoDao dao(conexao_);
    const QString c = chave(OpcaoMenu);
    std::optional<TLinhaRelatorP> linha = dao.Busca(SistemaAtual(), c, NomeComputador());
    // Local is taken before the fallback, which is why BuscaLocalOuDefault is not used here: it
    // does not tell which row it found. Local is also false when neither row exists.
    Local = linha.has_value();
    if (!linha)
        linha = dao.Busca(SistemaAtual(), c, ConfigDefault);
    return linha;
}

bool TConfiguracaoImpressaoBO::Configurada(const QString& OpcaoMenu)
{
    return TConfiguracaoImpressaoDao(conexao_)
        .BuscaLocalOuDefault(SistemaAtual(), chave(OpcaoMenu), NomeComputador())
        .has_value();
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoBO::Linha(const QString& OpcaoMenu, const QString& ConfigLocal)
{
    return TConfiguracaoImpressaoDao(conexao_).Busca(SistemaAtual(), chave(OpcaoMenu), ConfigLocal);
}

std::optional<TLinhaRelatorP> TConfiguracaoImpressaoBO::Padrao(const QString& Chave)
{
    return TConfiguracaoImpressaoDao(conexao_).BuscaPadrao(SistemaAtual(), Chave);
}

// The set-up's writes commit what the connection holds, as the program's
// print set-up always has: the row must reach the other workstations at
// once.
template <class F>
void TConfiguracaoImpressaoBO::gravarConfirmando(F&& Gravacao)
{
    TTransactionDesc desc;
    desc.TransactionID = 1;
    desc.IsolationLevel = xilREADCOMMITTED;
    try {
        // A transaction already open is joined, so the caller's pending work is committed, or
        // rolled back on failure, together with this write.
        if (!conexao_->InTransaction())
            conexao_->StartTransaction(desc);
        Gravacao();
        conexao_->Commit(desc);
    } catch (...) {
        // The check covers a failure that left no transaction open, such as one in
        // StartTransaction. An error from the rollback itself is swallowed so that the throw below
        // raises the original one.
        if (conexao_->InTransaction()) {
            try {
                conexao_->Rollback(desc);
            } catch (const std::exception&) {
            }
        }
        throw;
    }
}

// Linha is a copy, so filling in its key does not touch the caller's row; any key it arrives with
// is overwritten.
void TConfiguracaoImpressaoBO::Grava(TLinhaRelatorP Linha, const QString& OpcaoMenu, bool Local)
{
    gravarConfirmando([&] {
        TConfiguracaoImpressaoDao dao(conexao_);
        const QString computador = NomeComputador();
        Linha.Sistema = SistemaAtual();
        Linha.OpcaoMenu = chave(OpcaoMenu);
        if (Local) {
            Linha.ConfigLocal = computador;
        } else {
            // Carrega prefers the local row, so one left behind would hide the new default on this
            // workstation. Deleting it in the same transaction means a failed write brings it
            // back. Local rows of other workstations stay and still win there.
            dao.Apaga(Linha.Sistema, Linha.OpcaoMenu, computador);
            Linha.ConfigLocal = ConfigDefault;
        }
        dao.Grava(Linha);
    });
}

void TConfiguracaoImpressaoBO::GravaFonteZoom(const QString& Sistema, const QString& Chave,
                                              const QString& ConfigLocal, int Zoom, int TamFonte,
                                              const QString& EstiloFonte, const QString& NomeFonte)
{
    gravarConfirmando([&] {
        TConfiguracaoImpressaoDao(conexao_).GravaFonteZoom(Sistema, Chave, ConfigLocal, Zoom, TamFonte, EstiloFonte,
                                                           NomeFonte);
    });
}
