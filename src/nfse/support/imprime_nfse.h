#pragma once

// The paper form of issued NFS-e and its PDF: the NFS-e selected by the
// caller's criteria, with the invoice's values, the issuing branch, the
// service taker and the branch's NFS-e settings, laid out as text pages.
// Nothing of what it derives (descriptions, zeroed ISS) reaches the
// database.

#include <QList>
#include <QString>
#include <QStringList>

class TSQLConnection;
class TConsultasImpressaoNFSe;

class TDmImprimeNFSe {
public:
    // One selected NFS-e with its invoice.
    struct TNFSe {
        QString NumeroNFSe, CodigoVerificacao, NumNF, Serie, Emissao, CodCliente, TipoDocto, CodDocto;
        double TotalNF = 0, BaseISS = 0, AliquotaISS = 0, TotalISS = 0, Irrf = 0, Inss = 0, Pis = 0, Cofins = 0,
               Csll = 0, IssRetido = 0, RetPisCofins = 0;
        double TotalBruto = 0, Retencoes = 0;
        QString DescricaoServico, ValorExtenso, Observacao;
        QString TipoPedido, CodPedido;
        // Due dates and amounts of the invoice's receivables.
        QString VencimentosReceber;
    };
    struct TPessoa {
        QString Nome, Documento, InscricaoMunicipal, Endereco, Bairro, Cidade, Estado, Cep, Fone, Email;
        // The taker's further data: the invoice's recipient data where it
        // has them, else the customer's.
        QString CodCidade, InscEst, PessoaFJ, CodPais, EnderecoNFe, NumeroNFe, ComplementoNFe, Fax, Celular;
        // The invoice's own municipal registration.
        QString InscricaoMunicipalNota;
    };
    // A service activity of a selected NFS-e.
    struct TAtividade {
        QString NumeroNFSe, CodigoAtividade, DescricaoAtividade, CodigoListaServico, DescricaoListaServico;
    };

    // Conexao is not owned.
    explicit TDmImprimeNFSe(TSQLConnection* Conexao);

    // Prints the NFS-e on the default printer; nothing without one found.
    // "Código da Filial não informado!" without a branch.
    void ImprimirNFSe(const QString& CodEmpresa, const QString& Lote, const QString& NumeroNFSe,
                      const QString& NumNF, const QString& Serie);
    // Writes the NFS-e as a PDF file; true when written. Without an NFS-e
    // found no file is written. Each missing criterion is told in an
    // information dialog ("Código da Filial não informado!", "Número da
    // NFS-e não informado!", "Número da NF não informado!").
    bool ExportarPDF(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                     const QString& Serie, const QString& Arquivo);

    // The loads, in the order the operations run them.
    void Carregar();
    // The pages' text of the loaded NFS-e.
    QString Texto() const;

    QList<TNFSe> NFSe;
    TPessoa Filial;
    QList<TPessoa> Clientes;
    QList<TAtividade> Atividades;
    int Prefeitura = -1;
    QString PortalFiscal;
    // "N" for provider codes 1 and 3, else "S".
    QString ExibirListaServico = QStringLiteral("S");

    // Criteria; empty ones are not applied.
    QString CodEmpresa, Lote, NumeroNFSe, NumNFIni, NumNFFim, Serie;

private:
    void CarregaNFSe();
    void CarregaFilial();
    void CarregaCliente();
    void CarregaParametros();
    void CarregaAtividades();
    // FILIAIS.CIDADE from the branch's city code, in a transaction of its
    // own; a failure is shown ("Erro ao buscar dados da filial.") and the
    // print goes on.
    void gravaCidadeFilial();
    // The receivables' due dates of each loaded NFS-e (several-orders
    // invoices by the invoices their orders make).
    void carregaVencimentos();
    QString descricaoServico(const TNFSe& Nota);
    // The reads of the current criteria.
    TConsultasImpressaoNFSe consultas() const;

    TSQLConnection* conexao_;
};
