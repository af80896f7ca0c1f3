#pragma once

#include "core/db/coluna_modelo.h"
#include "model/pedidos/devolucoes/filtro_serie_lote_docto_origem.h"

#include <QDate>
#include <QString>
#include <memory>

// What the clerk searches for when a return (of a sale, of a purchase, an
// exchange) must name the document the goods came from. The searches always
// take the branch; the customer unless the customer is the branch itself;
// the product when FiltraProduto is 1; the document typed; the period when
// DataIni is set (a null date is "no period"); and the serial numbers or
// lots typed when SeriesLotes holds any.
//
// TipoDoctoOrigem holds the kind typed: "NF", "NE", "NP" invoices, "PD"
// orders and PDV orders, "CF" fiscal-printer coupons, "NC" NFC-e, "ST" SAT
// CF-e; empty searches every kind. TipoData 0 takes the period on the
// emission date, 1 on the entry date. TipoSerieLote 1 means SeriesLotes
// holds serial numbers, 2 lots.
class TSelecaoDoctoOrigemFiltro {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(bool, ClienteEhFilial, false)
    MOVANTA_COLUNA(int, FiltraProduto, 0)
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(QString, Unidade, {})
    MOVANTA_COLUNA(QString, TipoDoctoOrigem, {})
    MOVANTA_COLUNA(QString, SeriePdv, {})
    MOVANTA_COLUNA(QString, Documento, {})
    MOVANTA_COLUNA(int, TipoData, 0)
    MOVANTA_COLUNA(QDate, DataIni, {})
    MOVANTA_COLUNA(QDate, DataFim, {})
    MOVANTA_COLUNA(bool, PesquisaSerieLote, false)
    MOVANTA_COLUNA(int, TipoSerieLote, 0)
public:
    TSelecaoDoctoOrigemFiltro();
    ~TSelecaoDoctoOrigemFiltro();
    TSelecaoDoctoOrigemFiltro(const TSelecaoDoctoOrigemFiltro&) = delete;
    TSelecaoDoctoOrigemFiltro& operator=(const TSelecaoDoctoOrigemFiltro&) = delete;

    TColFiltroSerieLoteDoctoOrigem* GetSeriesLotes() const { return seriesLotes_.get(); }
    // Whether a period was set (DataIni given).
    bool TemPeriodo() const { return m_DataIni.isValid(); }

private:
    std::unique_ptr<TColFiltroSerieLoteDoctoOrigem> seriesLotes_;
};
