#pragma once

#include <QList>
#include <QString>
#include <memory>

class TInfoExportacaoNFE;
class TSQLConnection;

// The rules of "Dados de Exportação" without its window: the invoice's
// items, their export rows, the checks by export kind (CDOPERC's
// OperacaoExportacao: 1 direct, 2 direct with drawback, 3 indirect) and
// the save of the order's export rows in PEDIDOICOMPL.
class TInfoExportacaoNFeBO {
public:
    // One item of the invoice (one per product).
    struct TItemNota {
        QString CodProd;
        QString DescProd;
        double QuantNota = 0;
        QString CFOP;
    };
    // One export row, as typed (the quantity as its text).
    struct TDadosItem {
        QString CodProd;
        QString DescProd;
        QString NrDrawback;
        QString NrRegExport;
        QString QuantExport;
        double QuantNota = 0;
        QString ChaveNfeOrigem;
        QString CFOP;
        bool Vazia() const
        {
            return NrDrawback.isEmpty() && NrRegExport.isEmpty() && QuantExport.isEmpty() && ChaveNfeOrigem.isEmpty();
        }
    };
    // The typed columns of an export row.
    enum class TColuna { Drawback, RegExport, QuantExport, ChaveNfeOrigem };

    // Conexao: the issuing form's; CodOper: the entry form's operation.
    TInfoExportacaoNFeBO(TSQLConnection* Conexao, const QString& CodOper);

    // The items and rows of Info, in order.
    void PCarregaDados(const TInfoExportacaoNFE& Info);
    QList<TItemNota>& Itens() { return itens_; }
    QList<TDadosItem>& Linhas() { return linhas_; }
    // The indexes of the rows of one product, in order.
    QList<int> LinhasDoProduto(const QString& CodProd) const;
    // A new row of the item.
    int NovaLinha(const TItemNota& Item);
    void RemoveLinha(int Indice) { linhas_.removeAt(Indice); }
    // Drops the rows with a product whose four typed fields are empty.
    void RemoveLinhasVazias();

    // After a row was posted: a second row of its product with its origin
    // key is refused ("Não é permitido repetir a Chave Acesso NF-e Origem
    // para o mesmo produto.") and the first row with that key and the
    // posted row's registration number removed; true when one was removed.
    bool FVerificaChaveRepetida(int Indice);

    // Whether a key typed into a column is taken; the kind's refusal is
    // shown. Backspace, Enter and Esc always pass.
    bool FTeclaPermitida(TColuna Coluna, QChar Tecla) const;

    // The checks of OK; each refusal shows its warning. IndiceFalha is
    // the item to show again.
    bool FValidaDados();
    bool FTodosItensInformados();
    // The origin key exists: as an NF-e of the branch's own entry for
    // export, else as an incoming invoice.
    bool FChaveNFeExiste(const QString& Chave);

    // Rewrites the order's export rows of Info and Info's list from the
    // rows, in one transaction; a failure undoes them all and is shown as
    // "Ocorreu o seguinte erro ao atualizar o registro na tabela
    // PedidoICompl:"; true when every row was saved.
    bool FGravaDados(TInfoExportacaoNFE& Info);

private:
    TSQLConnection* conexao_;
    QString codOper_;
    int tipo_ = 0;
    QList<TItemNota> itens_;
    QList<TDadosItem> linhas_;
};
