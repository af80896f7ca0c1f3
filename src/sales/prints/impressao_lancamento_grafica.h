#pragma once

#include "sales/prints/paginas_desenhadas.h"

#include <QByteArray>
#include <QList>
#include <QString>

class IImpressaoDesenhada;
class QPagedPaintDevice;
class TSQLConnection;

// What the counter order's page print shows: the branch (and, on the
// graphic form, the first other branch), the customer, the payment, the
// items and the totals.
struct TDadosLancamentoGrafico {
    QString CodEmpresa, CodPedido;
    QString NomeEmp, EnderecoEmp, TelefoneEmp, EnderecoFilial1;
    QString CodCliente, Cliente, Endereco, Bairro, Cidade, Estado, CgcCpf, InscEst;
    QString CondicaoPagamento, Vendedor, DataPedido, Observacao1;
    struct Item {
        QString CodProd, Produto, Unidade;
        double Quantidade = 0, PrecoUnit = 0;
    };
    QList<Item> Itens;
    double Frete = 0, DescTotal = 0, TotalPedido = 0;
    int CasasQuant = 2, CasasValor = 2;
    QByteArray Logo;
    QString TipoLogo;
};

// The counter order of the tray printer as our own page layout on A4: the
// branch's header, "PEDIDO" and "1ª VIA - CONTROLE DE ENTREGA", the
// customer and payment, QtdeItens items per page under their titles, and
// freight, discount, total and observations at the foot. The graphic form
// (Moldura) draws frames, captions and the logo; the plain one only the
// values, for pre-printed forms.
class TImpressaoLancamentoGrafica {
public:
    TImpressaoLancamentoGrafica(TDadosLancamentoGrafico Dados, int QtdeItens, bool Moldura);

    // Reads the order (type "55") of the logged branch; TotalPedido is the
    // screen's order total. Raises "Houve um problema ao montar o relatório
    // de Lançamentos.\r" and the cause on a failure.
    static TDadosLancamentoGrafico Carregar(TSQLConnection* Conexao, const QString& CodPedido, double TotalPedido,
                                            int CasasQuant, int CasasValor, bool Grafico);
    // Items per page of the order form (PARAPED.QTDEITENSLANCAMENTOS, 8
    // when empty). A failure raises its message, "\r" and its kind.
    static int FQtdeItensLancamento(TSQLConnection* Conexao);
    // The payment as the form prints it: the term's description, else the
    // agreement, else cheques, bank deposit or finance company, else
    // "PARCELADO".
    static QString CondicaoPagamento(const QString& DescricaoPrazo, const QString& Convenio, double Cheques,
                                     double Banco, double Financiado);

    paginasDesenhadas::Paginas Paginas() const;
    QStringList Texto() const;
    int Desenhar(QPagedPaintDevice& Dispositivo) const;
    // A preview for the destination "V", otherwise the printer at once,
    // every page from the tray Bandeja names ("Padrão": the printer's own).
    // Failures raise under the report's message.
    void PImprimeLancamentoGrafico(IImpressaoDesenhada& Saida, const QString& Destino, const QString& Bandeja) const;

private:
    TDadosLancamentoGrafico dados_;
    int qtdeItens_;
    bool moldura_;
};
