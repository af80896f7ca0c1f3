#pragma once

// The files the branch hands to the G2KA NFS-e integration program: one send
// file per RPS and one cancellation file per cancelled NFS-e, written into
// the folder "Remessa" under the branch's G2KA folder (PARANFSE.CAMINHOG2KA).
// Both are Windows-1252 text with CR LF line ends, saved in one piece under
// their final name, since G2KA watches the folder.

#include "nfse/g2ka/grupos_g2ka.h"

#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;
class TObjRPS;
class TParanfse;

// The cancellation request: the city and the line G2KA reads.
class TCancelarG2KA : public TClasseGrupoBase {
public:
    TCancelarG2KA() : TClasseGrupoBase(QStringLiteral("CANCELAMENTO"), 0, false) {}

    QString CodigoMunicipio;
    QString Tipo = QStringLiteral("CANCELAMENTO");
    QString Cnpj;
    QString Identificador;
    QString NumeroRPS;   // 15 digits
    QString NumeroNFSe;  // 15 digits
    QString CodigoVerificacao;
    QString Motivo;
    int Padrao = -1;
    QString CodigoFixo = QStringLiteral("2");

    // "Can_NFSe" and the identifier without "-".
    QString NomeArquivo() const;
    // The two lines, each ended by CR LF. With standard 10 the NFS-e number
    // goes as an integer, which must fit 32 bits.
    QString Gerar() const override;
};

class TGeraIntegG2KA {
public:
    // Conexao is not owned.
    TGeraIntegG2KA(TSQLConnection* Conexao, const QString& CodEmpresa);
    ~TGeraIntegG2KA();

    // The branch works through G2KA: environment "1" or "2" and INTEGG2KA "S".
    bool IntegracaoAtiva();
    // Writes the send file of the RPS. Failures: "Houve um erro ao gerar o
    // arquivo texto da G2KA, motivo: " and the reason.
    bool GerarArquivoEnvio(const TObjRPS& RPS);
    // Writes the cancellation file of the invoice's NFS-e; failures as the
    // send file's.
    bool GerarArquivoCancelamento(const QString& Motivo, const QString& NumNF, const QString& Serie,
                                  const QString& NumeroNFSe);
    // The G2KA folder with its separator at the end; empty when the branch
    // has no settings or names no folder.
    QString RetornaCaminhoG2KA();
    // "<folder>/Remessa/Env_NFSe<identifier>.txt", the folder created when
    // missing. "Não foi informado um diretório válido para gerar o arquivo
    // TXT." without a G2KA folder.
    QString RetornaArquivoEnvio(const QString& Identificador);
    // The state code of the service city, year and month of issue, the
    // provider's CNPJ, the invoice series (5) and the RPS number (15).
    static QString RetornaIdentificador(const TObjRPS& RPS);
    // Delete the last file written, when it is there.
    void ExcluiArquivoEnvio();
    void ExcluiArquivoCancelamento();

    const QStringList& Linhas() const { return linhas_; }
    const QString& ArquivoEnvio() const { return arquivoEnvio_; }
    const QString& ArquivoCancelamento() const { return arquivoCancelamento_; }

    // The provider standard (PARANFSE.PADRAO); -1 without settings.
    int RetornaPadrao();

private:
    void CriaCabecalho(const QString& CodigoMunicipio);
    void RemoveLinhasVazias();
    bool PadraoUm();
    bool TomadorNoMunicipio(const TObjRPS& RPS);
    QString RetornaTributacaoMunicipio();
    void PreencheCancelamento(TCancelarG2KA& Registro, const QString& Motivo, const QString& NumNF,
                              const QString& Serie, const QString& NumeroNFSe);
    const TParanfse* parametros();
    QString pastaRemessa();

    void GeraGrupoA();
    void GeraGrupoB(const TObjRPS& RPS);
    void GeraGrupoC(const TObjRPS& RPS);
    void GeraGrupoD(const TObjRPS& RPS);
    void GeraGrupoE(const TObjRPS& RPS);
    void GeraGrupoF(const TObjRPS& RPS);
    void GeraGrupoG();
    void GeraGrupoH();
    void GeraGrupoI();
    void GeraGrupoJ(const TObjRPS& RPS);
    void GeraGrupoJ1(const TObjRPS& RPS);
    void GeraGrupoK(const TObjRPS& RPS);
    void GeraGrupoK1();
    void GeraGrupoKD();
    void GeraGrupoKI();
    void GeraGrupoK2(const TObjRPS& RPS);
    void GeraGrupoL(const TObjRPS& RPS);
    void GeraGrupoM(const TObjRPS& RPS);
    void GeraGrupoN(const TObjRPS& RPS);
    void GeraGrupoO(const TObjRPS& RPS);
    void GeraGrupoP();
    void GeraGrupoQ();
    void GeraGrupoY(const TObjRPS& RPS);

    QStringList linhas_;
    TSQLConnection* conexao_;
    QString codEmpresa_;
    QString arquivoEnvio_;
    QString arquivoCancelamento_;

    // Read once per file.
    std::unique_ptr<TParanfse> parametros_;
    bool parametrosLidos_ = false;
    bool zeroPreenchido_ = false;
};

// Saves the lines as Windows-1252, each ended by CR LF, in one piece.
void PGravaArquivoG2KA(const QString& Arquivo, const QByteArray& Conteudo);
