#pragma once

#include <QString>
#include <functional>
#include <vector>

class TObjRPS;
class TSQLConnection;

// One invoice a billing of several orders wrote.
struct TNotaFaturadaNfVarPed {
    QString Nota;
    QString Serie;
};

// What the billing run hands the electronic step after its commit.
struct TDocumentosEletronicosNfVarPed {
    QString CodEmpresa;     // the logged branch
    QString CodCliente;
    QString DataMovimento;  // dd/MM/yyyy
    std::vector<TNotaFaturadaNfVarPed> Notas;
    // The goods invoice (empty number: none) and the branch's service series.
    QString NumNFProdutos;
    QString SerieProdutos;
    QString SerieServico;
    bool UsaNFe = false;
    bool UsaNFSe = false;
    // Service invoices go on paper: no RPS is made.
    bool ServicoEmPapel = false;
    bool GerouServico = false;
};

// The electronic documents of a billing of several orders, after its
// commit: the NF-e sent to the authority, each service invoice made an RPS
// and the lot sent to the city. A document that cannot be issued undoes
// the billing of every document of the run (never a rollback: what was
// committed is reversed by the billing cancellation).
class IDialogosNfVarPed;

class TTransmissaoNfVarPed {
public:
    // AposCancelar runs after every undoing (the imported partner orders go).
    TTransmissaoNfVarPed(TSQLConnection* Conexao, TDocumentosEletronicosNfVarPed& Documentos,
                         std::function<void()> AposCancelar = {});

    // False when a document could not be issued (the billing was undone);
    // the NF-e failures are raised after the undoing.
    bool FTransmiteDocumentosEletronicos();
    bool FEnviaNFe();
    void PPreencheRPS(TObjRPS& RPS, const QString& CodCliente, const QString& Serie, const QString& Numero);
    bool FTransmiteNFSe();
    void PExibeResultadoEnvio();
    void PCancelaFaturamentoAutomatico(bool NaoInconsistencia);
    void PCancelaFaturamentoDenegado();
    bool FNFeTemProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // After the send: the goods invoice's DANFE printed and mailed (not in
    // the NF-e special state), and each service invoice the city numbered
    // printed and, when the clerk wants it, mailed.
    void PImprimeDanfe();
    void PImprimeEnviaNFSe();

    // The windows of the screen: the ISS-rate alert of a refused lot.
    void DefinirDialogos(IDialogosNfVarPed* Dialogos) { dialogos_ = Dialogos; }
    // The last NF-e send was refused for a denied use.
    bool UsoDenegado() const { return usoDenegado_; }
    // The last NF-e send went into the special (contingency) state.
    void DefinirEstadoEspecialNFe(bool Valor) { estadoEspecialNFe_ = Valor; }
    static QString MotivoCancelamentoAutomatico();

private:
    IDialogosNfVarPed* dialogos_ = nullptr;
    bool usoDenegado_ = false;
    bool estadoEspecialNFe_ = false;
    void cancelaDocumentos(const QString& Motivo, bool ComProtocolo, bool NaoInconsistencia);

    TSQLConnection* conexao_;
    TDocumentosEletronicosNfVarPed& docs_;
    std::function<void()> aposCancelar_;
};
