#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TSQLConnection;

// The stock transfers of the logged branch whose goods left (exit
// confirmed) and are still in transit (no receipt), not yet billed by an
// order: one may be marked and handed to the invoice entry form with its
// items. Reads only.
class TImportaEstoqueTransitoBO {
public:
    struct TTransferencia {
        bool Marcado = false;
        QString Documento;
        QDate DataTransferencia;
        QString EmpOrigem;   // code + " - " + name
        QString EmpDestino;
    };
    struct TItem {
        QString CodProd;
        QString Descricao;
        double Quantidade = 0;
    };

    TImportaEstoqueTransitoBO(TSQLConnection* Conexao, QString CodEmpresa);

    // Reads the list again, nothing marked.
    void Carrega();
    const QList<TTransferencia>& Transferencias() const { return lista_; }
    // The items of a transfer of the branch, by product description.
    QList<TItem> Itens(const QString& Documento) const;

    // Toggles a row; marking a second one by hand is refused with
    // "Permitido marcar apenas uma Transferência com Estoque em Trânsito."
    // (false, nothing changed).
    bool AlternaMarcador(int Indice);
    void MarcarTodos();
    void DesmarcarTodos();
    int TotalMarcado() const;

    // The transfer handed back: the current row when it is marked, else the
    // first marked one; -1 when none is marked.
    int Escolhida(int Atual) const;

private:
    TSQLConnection* conexao_;
    QString codEmpresa_;
    QList<TTransferencia> lista_;
    int marcadosManual_ = 0;
};
