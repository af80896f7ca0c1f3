#pragma once

// The queue of electronic invoices waiting for the synchronisation service:
// the code that stores an authorisation or a cancellation marks the
// document pending in its complement row (COMPLNFE for an NF-e, COMPLNFCE
// for an NFC-e, LOTENFSE for an NFS-e) and the synchronisation sends it in
// the background. The records describe a document and its sender; their
// setters check the value (trimmed) and raise the check's message.

#include <QDate>
#include <QString>

class TCustomConnection;

enum TTipoAmbienteSinc { taHOMOLOGACAO, taPRODUCAO };
enum TTipoNFe { tpNulo, tpNFe, tpNFSe, tpNFCe };
enum TTipoSincNFe { tsEMISSAO, tsCANCELAMENTO };

// Situation of a document for the synchronisation (a null column reads 0).
enum TSituacaoSinc { ssNaoEnfileirada = 0, ssPendente = 1, ssSincronizada = 2, ssFalha = 3 };

class TLoginSinc {
public:
    const QString& GetCNPJ() const { return cnpj_; }
    void SetCNPJ(const QString& Valor);
    const QDate& GetDataMov() const { return dataMov_; }
    void SetDataMov(const QDate& Valor);
    const QString& GetSenhaAcesso() const { return senha_; }
    void SetSenhaAcesso(const QString& Valor);

private:
    QString cnpj_;
    QDate dataMov_;
    QString senha_;
};

class TDadosNFe {
public:
    TDadosNFe() { Limpar(); }
    void Limpar();
    // "NFS-e" for an NFS-e, "NF-e" for every other kind.
    QString DescricaoTipo() const;
    // Runs the checks again (raising the first that fails); true when all
    // pass. SomenteChaves checks only the kind and the keys.
    bool Validar(bool SomenteChaves);

    TTipoAmbienteSinc TipoAmbiente = taHOMOLOGACAO;
    TTipoNFe TipoNFe = tpNFe;
    TTipoSincNFe TipoSincNFe = tsEMISSAO;
    const QString& GetCodEmpresa() const { return codEmpresa_; }
    void SetCodEmpresa(const QString& Valor);
    const QString& GetNumNF() const { return numNF_; }
    void SetNumNF(const QString& Valor);
    // A numeric series is kept as its integer ("01" becomes "1").
    const QString& GetSerie() const { return serie_; }
    void SetSerie(const QString& Valor);
    const QDate& GetDataEmissao() const { return dataEmissao_; }
    void SetDataEmissao(const QDate& Valor);
    const QString& GetNumeroNFSe() const { return numeroNFSe_; }
    void SetNumeroNFSe(const QString& Valor);
    const QString& GetChave() const { return chave_; }
    void SetChave(const QString& Valor);
    const QString& GetXML() const { return xml_; }
    void SetXML(const QString& Valor);
    QString XML_CANCELAMENTO;

private:
    QString codEmpresa_, numNF_, serie_, numeroNFSe_, chave_, xml_;
    QDate dataEmissao_;
};

class TClassDisponibilizaNFeWSQVD {
public:
    explicit TClassDisponibilizaNFeWSQVD(TCustomConnection* Conexao) : conexao_(Conexao) {}
    // Marks the document pending, in a transaction of its own with
    // TransacaoPropria, else in the caller's; any failure raises "Ao
    // adicionar a <kind> na fila de sincronização com o webservice, ...".
    void AdicionaFilaSincronizacao(TDadosNFe& Dados, bool TransacaoPropria = false);

private:
    TCustomConnection* conexao_;
};
