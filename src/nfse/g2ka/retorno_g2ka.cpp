/*
 * Finds the return files of an RPS in "Retorno", waits for them, turns their lines into a stored
 * NFS-e number or a raised refusal, and files them away. The methods share one list, arquivos_:
 * ProcuraArquivos fills it, AguardaRetorno repeats that look until something is listed, and the
 * reading and moving methods take its first entry. A wait therefore has to succeed before
 * PGravaNumeroNFSE or LeRetornoCancelamento is called. AguardaNovaResposta empties the list and
 * remembers its files, so that the same object can wait for a further answer.
 */
#include "nfse/g2ka/retorno_g2ka.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/emissao/obj_rps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool TListaArquivos::Existe(const QString& Arquivo) const
{
    for (const auto& item : itens_)
        if (item->Arquivo == Arquivo)
            return true;
    return false;
}

void TListaArquivos::Adiciona(std::unique_ptr<TArquivoRetorno> Arquivo)
{
    // Duplicates are judged by file name alone, so repeated looks into the same folder leave the
    // first entry in place and the new object is destroyed here.
    if (!Existe(Arquivo->Arquivo))
        itens_.push_back(std::move(Arquivo));
}

// ---------------------------------------------------------------------------

TProcessaRetornoG2KA::TProcessaRetornoG2KA(TSQLConnection* Conexao, const QString& PastaG2KA,
                                           const QString& CodEmpresa, std::function<void(int)> Espera)
    : conexao_(Conexao), codEmpresa_(CodEmpresa), pasta_(PastaG2KA), espera_(std::move(Espera))
{
}

bool TProcessaRetornoG2KA::jaLido(const QString& Caminho) const
{
    // The time of change is part of the key: a file rewritten under the same name no longer
    // matches and counts as new.
    return lidos_.count({Caminho, QFileInfo(Caminho).lastModified()}) > 0;
}

void TProcessaRetornoG2KA::ProcuraArquivos(int Tipo, const QString& NumeroRPS)
{
    const QString prefixo = Tipo == RetornoEnvio ? QStringLiteral("RETSAI") : QStringLiteral("RETCAN");
    const QString numero = FStrZero(NumeroRPS, 10);
    const QString pasta = pasta_ + QStringLiteral("Retorno/");
    const QStringList nomes = QDir(pasta).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::System,
                                                    QDir::Name);
    for (const QString& nome : nomes) {
        // Names are compared in upper case, so the case G2KA writes does not matter. The last 18
        // characters hold ".TXT" (4), the ten digits and 4 more: for RPS 123, "0000000123" may
        // stand up to four characters before the extension.
        const QString maiusculo = nome.toUpper();
        if (!maiusculo.endsWith(QLatin1String(".TXT")) || !maiusculo.contains(prefixo)
            || !maiusculo.right(18).contains(numero) || jaLido(pasta + nome))
            continue;
        if (Tipo == RetornoEnvio)
            AdicionaRetornoEnvio(pasta, nome);
        else
            AdicionaRetornoCancelamento(pasta, nome);
    }
}

void TProcessaRetornoG2KA::AdicionaRetornoEnvio(const QString& Pasta, const QString& Arquivo)
{
    auto a = std::make_unique<TArquivoRetSai>();
    a->Diretorio = Pasta;
    a->Arquivo = Arquivo;
    arquivos_.Adiciona(std::move(a));
}

void TProcessaRetornoG2KA::AdicionaRetornoCancelamento(const QString& Pasta, const QString& Arquivo)
{
    auto a = std::make_unique<TArquivoRetCan>();
    a->Diretorio = Pasta;
    a->Arquivo = Arquivo;
    arquivos_.Adiciona(std::move(a));
}

bool TProcessaRetornoG2KA::AguardaRetorno(int Tipo, const QString& NumeroRPS, bool Limitado)
{
    if (pasta_.isEmpty())
        throw Exception(QStringLiteral("favor informar um caminho de integração."));
    // The list is not divided by kind or RPS: without Limitado, an entry left by an earlier look
    // ends the wait at once, while Limitado looks into the folder at least once.
    if (!Limitado && arquivos_.Ultimo() >= 0)
        return true;
    // G2KA may never answer: every wait ends after a minute.
    int rodadas = 0;
    do {
        ProcuraArquivos(Tipo, NumeroRPS);
        // The pause also follows the look that finds the file, so a newly found return is read one
        // pause later.
        if (espera_)
            espera_(kPausaEsperaG2KA);
        ++rodadas;
    } while (arquivos_.Ultimo() < 0 && rodadas < kRodadasEsperaG2KA);
    if (arquivos_.Ultimo() < 0) {
        if (Limitado || Tipo == RetornoCancelamento)
            throw Exception(QStringLiteral("Não foi encontrado arquivo de retorno que confirma o cancelamento."));
        throw Exception(QStringLiteral("Não foi encontrado arquivo de retorno da G2KA para o RPS %1.").arg(NumeroRPS));
    }
    return true;
}

void TProcessaRetornoG2KA::PGravaNumeroNFSE(const TObjRPS& RPS)
{
    const TClasseRetornoEnv retorno(arquivos_.Item(0).CaminhoCompleto());
    if (retorno.Linha9 == QLatin1String("3")) {
        // Situation "3" without both "AUTORIZADA" and "100" ends silently: nothing is recorded and
        // nothing is raised.
        if (retorno.Linha10 != QLatin1String("AUTORIZADA") || retorno.Linha8 != QLatin1String("100"))
            return;
        try {
            TNfsaidcDao(conexao_).GravaNumeroNFSe(codEmpresa_, RPS.NumNF, RPS.SerieNF, retorno.Linha3);
            // A removed row of an earlier attempt of the invoice stays removed.
            TLoteNfseDao(conexao_).GravaNFSeDaNota(codEmpresa_, RPS.NumNF, RPS.SerieNF, retorno.Linha3, 5,
                                                   retorno.Linha17);
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Erro no método PGravaNumeroNFSE, falha: ") + MensagemDe(e));
        }
        return;
    }
    if (retorno.Linha9 == QLatin1String("4") && retorno.Linha11.isEmpty())
        throw Exception(retorno.Linha10);
    throw Exception(retorno.Linha11);
}

TRetornoCanc TProcessaRetornoG2KA::LeRetornoCancelamento()
{
    const TClasseRetornoCanc retorno(arquivos_.Item(0).CaminhoCompleto());
    TRetornoCanc r;
    // Both fields stay empty unless the refusal text is there, Linha14 is empty and the situation
    // differs from "6".
    if (!retorno.Linha2.isEmpty() && !retorno.Linha11.isEmpty() && retorno.Linha14.isEmpty()
        && retorno.Linha9 != QLatin1String("6")) {
        r.Mensagem = retorno.Linha11;
        r.Status = retorno.Linha9;
    }
    return r;
}

void TProcessaRetornoG2KA::MoveParaProcessado(int Tipo, const QString& NumeroRPS)
{
    ProcuraArquivos(Tipo, NumeroRPS);
    if (arquivos_.Ultimo() < 0)
        return;
    const TArquivoRetorno& primeiro = arquivos_.Item(0);
    const QString origem = primeiro.CaminhoCompleto();
    if (!QFile::exists(origem))
        return;
    const QString pasta = primeiro.Diretorio + QStringLiteral("Processado/");
    if (!QDir().mkpath(pasta))
        return;
    const QString destino = pasta + primeiro.Arquivo;
    // QFile::copy does not overwrite, so an older copy of the same name has to go first; the
    // original is deleted only once the copy succeeded.
    QFile::remove(destino);
    if (QFile::copy(origem, destino))
        QFile::remove(origem);
}

void TProcessaRetornoG2KA::AguardaNovaResposta()
{
    for (int i = 0; i <= arquivos_.Ultimo(); ++i) {
        const QString caminho = arquivos_.Item(i).CaminhoCompleto();
        // The time is read now, not when the file was listed. A file already moved away gets an
        // invalid time, so a later one at that path still counts as new.
        lidos_.insert({caminho, QFileInfo(caminho).lastModified()});
    }
    arquivos_.Limpa();
}
