#pragma once

#include "sales/prints/paginas_desenhadas.h"

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class IImpressaoDesenhada;
class QPagedPaintDevice;
class TSQLConnection;

// What the exit authorisation's print shows: the branch, the
// authorisation's header and customer, and its items.
struct TDadosImpressaoSaida {
    QString CodEmpresa;
    QString NomeEmp, EmailEmp, TelefoneEmp, Cidade, Estado;
    QString FilialEndereco, CodFilial;
    QString CodAutorizacao;
    QString Cliente, Fantasia, Endereco, Bairro, Cep, Fone, CidadeCliente, EstadoCliente;
    QString Vendedor;
    QString DataEntrega, Observacao1, NomeTransp, PlacaTransp, PedidosSaida, CodTranspt;
    struct Item {
        QString CodProd, Produto, Unidade;
        double Quantidade = 0;
    };
    QList<Item> Itens;
    QByteArray Logo;
    QString TipoLogo;  // "JPEG", "PNG", "BMP" or empty
};


// The print of an exit authorisation as our own page layout: a header with
// the branch and the customer, the items in blocks of QtdeItens per page
// (each block taking the same height, so that a pre-printed form is filled
// the same way on every page), and the delivery data at the foot. The
// graphic layout (Moldura) draws frames, captions and the logo; the plain
// one only the data, for pre-printed forms.
class TImpressaoSaidaPedido {
public:
    TImpressaoSaidaPedido(TDadosImpressaoSaida Dados, int QtdeItens, bool Moldura);

    // Reads what the print shows of the authorisation of the logged branch;
    // PCodPedidoAnterior is the branch of the occasional customer's copy.
    // Raises "Houve um problema ao montar o relatório de Saídas/Pedidos.\r"
    // and the cause on a failure.
    static TDadosImpressaoSaida Carregar(TSQLConnection* Conexao, const QString& CodAutorizacao,
                                         const QString& PCodPedidoAnterior, bool Grafico);
    // Adds 1 to VEZESIMPRESSO of the authorisation header.
    static void PIncrementaVezesImpresso(TSQLConnection* Conexao, const QString& CodEmpresa,
                                         const QString& CodAutorizacao, const QString& CodCliente);

    // The telephone as the report prints it: "(41) 3333-4444",
    // "(41) 9 8888-7777", "+55 ..."; empty for any other length.
    static QString FFormataTelefoneRelatorio(const QString& Telefone);
    // "JPEG", "PNG", "BMP" by the first 8 bytes; empty otherwise.
    static QString FTipoImagem(const QByteArray& Dados);
    // The N-th line (from 1) of Lista, empty when it is shorter.
    static QString FLinhaLista(const QStringList& Lista, int N);

    // The pages, each a list of its elements in drawing order.
    QList<QList<TElementoSaida>> Paginas() const;
    // The texts of each page, top to bottom, as the golden files of the
    // tests hold them: one line per element, frames left out.
    QStringList Texto() const;
    // Draws the pages on the device; the number of pages drawn.
    int Desenhar(QPagedPaintDevice& Dispositivo) const;
    // The print of the tray printer: a preview for the destination "V",
    // otherwise the printer at once, the first page from the tray Bandeja
    // names (the parameter's text; "Padrão" leaves the printer's own).
    // Raises "Houve um problema ao montar o relatório de Saídas/Pedidos.\r"
    // and the cause on a failure.
    void PImprimeAutorizacaoFR(IImpressaoDesenhada& Saida, const QString& Destino, const QString& Bandeja) const;

private:
    TDadosImpressaoSaida dados_;
    int qtdeItens_;
    bool moldura_;
};
