#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TEspelhopedidocDaoImpl;
class TEspelhopedidoiDaoImpl;
class TItem;
class TPedidoi;
class TSQLConnection;
class TVenda;

// The mirror rows of a DAV (ESPELHOPEDIDOC for its header, ESPELHOPEDIDOI
// for each item): the key of the mirrored row with the MD5 digest of a fixed
// text of its fiscally relevant values, so that a change made behind the
// program's back no longer matches. The program writes and deletes mirror
// rows; it never compares them.
//
// A digest is MD5 over the Windows-1252 bytes of the layout's lines, each
// ended by carriage return and line feed, written as 32 upper-case
// hexadecimal digits; numbers are written the Brazilian way.
//
// Writes run in whatever transaction the connection (not owned) holds: the
// DAV's save runs them in its own, and rolls everything back when one
// fails.
class TEspelhoPedidoBO {
public:
    explicit TEspelhoPedidoBO(TSQLConnection* Conexao);
    ~TEspelhoPedidoBO();
    TEspelhoPedidoBO(const TEspelhoPedidoBO&) = delete;
    TEspelhoPedidoBO& operator=(const TEspelhoPedidoBO&) = delete;

    // The lines of the sale header's text, the customer read again from the
    // customer table. Raises "Houve um problema na geração do layout do MD5
    // da EspelhoPedidoC.\r", the cause and its class.
    QStringList LayoutCabecalho(const TVenda& Venda);
    // The lines of the item's text, its product's description read again
    // from the product table. Raises as LayoutCabecalho with
    // "EspelhoPedidoI".
    QStringList LayoutItem(const TPedidoi& Pedidoi, const TItem& Item);
    // The digest of a layout. Raises "Erro ao gerar MD5.\r" and the cause.
    static QString Digest(const QStringList& Layout);

    // The header's mirror: Operacao 1 inserts it, 2 updates it, any other
    // value deletes it. Raises "Houve um problema ao atualizar a tabela
    // \"EspelhoPedidoC\".\r", the cause and its class, keeping the class.
    void AtualizaEspelhoPedidoC(const TVenda& Venda, int Operacao);
    // The item's mirror: Operacao 1 updates the row when it exists and
    // inserts it otherwise, 2 updates it, 4 deletes it, any other value does
    // nothing. Raises as AtualizaEspelhoPedidoC with "EspelhoPedidoI" (and a
    // blank before the carriage return).
    void AtualizaEspelhoPedidoI(const TPedidoi& Pedidoi, const TItem& Item, int Operacao);

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TEspelhopedidocDaoImpl> cabecalhoDao_;
    std::unique_ptr<TEspelhopedidoiDaoImpl> itemDao_;
};
