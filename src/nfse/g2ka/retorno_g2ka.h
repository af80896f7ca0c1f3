#pragma once

// G2KA's answers. For each send file and each cancellation file G2KA writes
// a return file into the folder "Retorno" under the branch's G2KA folder,
// named with "retsai" (send) or "retcan" (cancellation) and the RPS number
// with ten digits near its end. TProcessaRetornoG2KA finds the return of an
// RPS, waits for it, records an authorised NFS-e, reports a refusal and
// moves the processed file to "Retorno/Processado".

#include "nfse/g2ka/arquivo_retorno_g2ka.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TSQLConnection;
class TObjRPS;

// One return file found.
class TArquivoRetorno {
public:
    virtual ~TArquivoRetorno() = default;
    QString Arquivo;     // the name
    QString Diretorio;   // ends in the separator
    QString CaminhoCompleto() const { return Diretorio + Arquivo; }
};
class TArquivoRetSai : public TArquivoRetorno {};
class TArquivoRetCan : public TArquivoRetorno {};

// The return files found, in the order found, one entry per file name.
class TListaArquivos {
public:
    int Ultimo() const { return int(itens_.size()) - 1; }
    bool Existe(const QString& Arquivo) const;
    TArquivoRetorno& Item(int Indice) const { return *itens_.at(size_t(Indice)); }
    void Adiciona(std::unique_ptr<TArquivoRetorno> Arquivo);
    void Limpa() { itens_.clear(); }

private:
    std::vector<std::unique_ptr<TArquivoRetorno>> itens_;
};


// Both empty: the cancellation is confirmed, or the file carries no refusal.
struct TRetornoCanc {
    QString Mensagem;
    QString Status;
};

class TProcessaRetornoG2KA {
public:
    enum TTipoRetorno { RetornoEnvio = 0, RetornoCancelamento = 1 };

    // The waits go through Espera (milliseconds). Conexao is not owned;
    // PastaG2KA ends in the separator.
    TProcessaRetornoG2KA(TSQLConnection* Conexao, const QString& PastaG2KA, const QString& CodEmpresa,
                         std::function<void(int)> Espera);

    // One look into the folder; files not yet listed are added.
    void ProcuraArquivos(int Tipo, const QString& NumeroRPS);
    // Looks and pauses 1000 ms until a file is listed, at most 60 rounds.
    // Without a G2KA folder: "favor informar um caminho de integração.".
    // When none came: "Não foi encontrado arquivo de retorno que confirma o
    // cancelamento." (Limitado), else the text of a send without answer.
    bool AguardaRetorno(int Tipo, const QString& NumeroRPS, bool Limitado);
    // Records the first listed send return for the invoice of the RPS: an
    // authorisation stores the NFS-e number in NFSAIDC and in LOTENFSE
    // (status 5, verification code), in the caller's transaction; a refusal
    // raises its message. Database failures: "Erro no método
    // PGravaNumeroNFSE, falha: " and the reason.
    void PGravaNumeroNFSE(const TObjRPS& RPS);
    TRetornoCanc LeRetornoCancelamento();
    // The first listed file copied to "Processado" beside it and deleted;
    // failures are ignored.
    void MoveParaProcessado(int Tipo, const QString& NumeroRPS);
    // Forgets the files listed so far: later looks and reads see only files
    // written (or rewritten) after this call, as a further answer of G2KA.
    void AguardaNovaResposta();

    void AdicionaRetornoEnvio(const QString& Pasta, const QString& Arquivo);
    void AdicionaRetornoCancelamento(const QString& Pasta, const QString& Arquivo);
    const TListaArquivos& Arquivos() const { return arquivos_; }

private:
    bool jaLido(const QString& Caminho) const;

    TSQLConnection* conexao_;
    TListaArquivos arquivos_;
    QString codEmpresa_;
    QString pasta_;
    std::function<void(int)> espera_;
    // Files taken as answered: path and time of their last change.
    std::set<std::pair<QString, QDateTime>> lidos_;
};

inline constexpr int kRodadasEsperaG2KA = 60;
inline constexpr int kPausaEsperaG2KA = 1000;
