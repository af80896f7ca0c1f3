#pragma once

#include <QString>

#include <memory>
#include <vector>

// How the value of financial documents is split over cost centres and cash
// accounts, as the apportionment and settlement screens build it from their
// grids. Callers round a document's total to 2 places before comparing it
// with the document's value.

// One line: the amount put on a cost centre and cash account.
class TContaRateio {
public:
    QString CentroCusto;
    QString ContaCx;
    double Valor = 0;
};

// The lines of one document; it owns them.
class TListaContasRateio {
public:
    int Adiciona(std::unique_ptr<TContaRateio> Conta);
    TContaRateio* GetItem(int Indice) const { return contas_.at(static_cast<size_t>(Indice)).get(); }
    int Count() const { return static_cast<int>(contas_.size()); }
    // The sum of the lines' values; 0 without lines.
    double Total() const;

private:
    std::vector<std::unique_ptr<TContaRateio>> contas_;
};

// The key a document is looked up by.
struct TChaveDocumento {
    QString Documento;
    QString TipoDocto;
    QString CodEmpresa;
    QString CodAgente;
};

// One document being apportioned, with its lines.
class TDadosDocRateio {
public:
    // Document number, type, branch and supplier or customer: the key.
    QString Documento;
    QString TipoDocto;
    QString CodEmpresa;
    QString CodAgente;
    // The due date as shown.
    QString Vencimento;
    // "Aberto" for an open document.
    QString Situacao;
    // The document's letter: 0 unset, 1 "P", 2 "R", 3 "D", 4 "C".
    qint8 TipoOrigem = 0;
    double Valor = 0;
    double Juros = 0;
    TListaContasRateio Contas;
};

// The documents being apportioned; it owns them and, through them, their
// lines.
class TListaDocsRateio {
public:
    int Adiciona(std::unique_ptr<TDadosDocRateio> Documento);
    TDadosDocRateio* GetItem(int Indice) const { return documentos_.at(static_cast<size_t>(Indice)).get(); }
    int Count() const { return static_cast<int>(documentos_.size()); }
    // The position of the first document whose branch, agent, number and
    // type all equal the key's (exact comparison); -1 when none.
    int Localiza(const TChaveDocumento& Chave) const;

private:
    std::vector<std::unique_ptr<TDadosDocRateio>> documentos_;
};
