#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/series/col_serial.h"

void TSeriaisItemDigEmNf::PGravaUsoSerial(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                                          const QString& CodCliente, const QString& CodProd, const QString& NumSerie,
                                          int IdItem)
{
    m_.Conexao()->ExecutarEmTransacao([&] {
        TSQLQuery q(m_.Conexao());
        q.SQL().append(QStringLiteral(
            "INSERT INTO MVUSOSERIAL (CODEMPRESA, CODDOCTO, TIPODOCTO, CODCLIENTE, CODPROD, NUMSERIE, ID_ITEM) "
            "SELECT :PCODEMPRESA, :PCODDOCTO, :PTIPODOCTO, :PCODCLIENTE, :PCODPROD, :PNUMSERIE, :PID_ITEM FROM "
            "RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM MVUSOSERIAL WHERE CODEMPRESA = :PCODEMPRESA AND CODDOCTO "
            "= :PCODDOCTO AND TIPODOCTO = :PTIPODOCTO AND CODCLIENTE = :PCODCLIENTE AND CODPROD = :PCODPROD AND "
            "NUMSERIE = :PNUMSERIE AND ID_ITEM = :PID_ITEM)"));
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(CodDocto);
        q.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(TipoDocto);
        q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
        q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
        q.ParamByName(QStringLiteral("PNUMSERIE")).SetAsString(NumSerie);
        q.ParamByName(QStringLiteral("PID_ITEM")).SetAsInteger(IdItem);
        q.ExecSQL();
    });
}

void TSeriaisItemDigEmNf::PExcluiUsoSerial(const QString& CodEmpresa, const QString& TipoDocto,
                                           const QString& CodDocto, const QString& CodProd, int IdItem)
{
    m_.Conexao()->ExecutarEmTransacao([&] {
        TSQLQuery q(m_.Conexao());
        q.SQL().append(QStringLiteral("DELETE FROM MVUSOSERIAL WHERE CODEMPRESA = :PCODEMPRESA AND CODDOCTO = "
                                      ":PCODDOCTO AND TIPODOCTO = :PTIPODOCTO AND CODCLIENTE = :PCODCLIENTE AND "
                                      "CODPROD = :PCODPROD"));
        if (IdItem > 0)
            q.SQL().append(QStringLiteral(" AND ID_ITEM = :PID_ITEM "));
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(CodDocto);
        q.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(TipoDocto);
        q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(m_.Visao().Texto(QStringLiteral("CodCliente")));
        q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
        if (IdItem > 0)
            q.ParamByName(QStringLiteral("PID_ITEM")).SetAsInteger(IdItem);
        q.ExecSQL();
    });
}

std::unique_ptr<TColSerial> TSeriaisItemDigEmNf::FListaSeriais(const QString& Texto)
{
    auto lista = std::make_unique<TColSerial>();
    QString resto = Texto;
    for (qsizetype fim = resto.indexOf(u';'); fim >= 0; fim = resto.indexOf(u';')) {
        auto* s = new TSeries;
        s->SetNumSerie(resto.left(fim));
        lista->Adicionar(s);
        resto = resto.mid(fim + 1);
    }
    return lista;
}

void TSeriaisItemDigEmNf::PCarregaSeriesItem(const QString& CodProd, bool OrigemPreVenda)
{
    TSQLConnection* cn = m_.Conexao();
    {
        TSQLQuery p(cn);
        p.SQL().append(QStringLiteral("SELECT CONTROLESERIE FROM PRODUTO WHERE CODPROD = :P"));
        p.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
        p.Open();
        if (p.Eof() || p.FieldByName(QStringLiteral("CONTROLESERIE")).AsString().trimmed() != QLatin1String("S"))
            return;
    }
    const QString filial = sessaoAtual::codigoFilial();
    const QString codPedido = m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
    const bool entrada = m_.CdOperc
        && (m_.CdOperc->GetTpoperacao() == QLatin1String("A") || m_.CdOperc->GetDevvenda() == QLatin1String("S"));
    TSQLQuery q(cn);
    if (entrada) {
        q.SQL().append(QStringLiteral(
            "SELECT NUMSERIE, DATAGARANTIA FROM CONTSER WHERE TIPOMOV = '06' AND CODEMPRESA = :PCODEMPRESA AND "
            "CODPROD = :PCODPRODUTO AND DOCUMENTO = :PCODPEDIDO AND ID_ITEM = :PID_ITEM ORDER BY DT_MOVIMENTO, "
            "NUMSERIE"));
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(filial);
        q.ParamByName(QStringLiteral("PCODPRODUTO")).SetAsString(CodProd);
        q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(codPedido);
        q.ParamByName(QStringLiteral("PID_ITEM")).SetAsInteger(m_.IdItemAtual);
        q.Open();
        if (!m_.SeriaisSel)
            m_.SeriaisSel.emplace();
        bool achou = false;
        for (; !q.Eof(); q.Next()) {
            achou = true;
            const QDateTime garantia = q.FieldByName(QStringLiteral("DATAGARANTIA")).Value().toDateTime();
            m_.SeriaisSel->append({q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed(),
                                   garantia.isValid() ? garantia.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                   0, 0});
        }
        if (achou)
            m_.Visao().Habilitar(QStringLiteral("BtSerie"), !m_.SeriaisSel->isEmpty());
        return;
    }

    // The documents whose reservation or movement marks the item's serials:
    // its origin's item (when imported) and the item itself.
    struct TChave {
        QString Tipo, Documento;
        int IdItem;
    };
    QList<TChave> chaves;
    if (m_.PedidoC && !m_.PedidoC->GetCodpedidoimportado().trimmed().isEmpty()) {
        const QString tipo = m_.PedidoC->GetTipopedidoimportado().trimmed();
        const QString origem = m_.PedidoC->GetCodpedidoimportado().trimmed();
        if (m_.OrcamentoImportado)
            chaves.append({QStringLiteral("51"), origem, 0});
        else
            chaves.append({tipo, origem, tipo == QLatin1String("56") || OrigemPreVenda ? m_.IdItemAtual : 0});
    }
    chaves.append({QStringLiteral("51"), codPedido, m_.IdItemAtual});
    QStringList condicoes;
    for (int i = 0; i < chaves.size(); ++i)
        condicoes << QStringLiteral("(TIPODOCRESERVA = :T%1 AND TRIM(DOCTORESERVA) = :D%1 AND ID_ITEM_RESERVA = :I%1) "
                                    "OR (TIPOMOV = :T%1 AND TRIM(DOCUMENTO) = :D%1 AND ID_ITEM = :I%1)")
                         .arg(i);
    q.SQL().append(QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = "
                                  ":PCODPRODUTO AND MOTIVOBLOQUEIO IS NULL AND MOVATUAL = 'S' AND (")
                   + condicoes.join(QStringLiteral(" OR ")) + QStringLiteral(")"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(filial);
    q.ParamByName(QStringLiteral("PCODPRODUTO")).SetAsString(CodProd);
    for (int i = 0; i < chaves.size(); ++i) {
        q.ParamByName(QStringLiteral("T%1").arg(i)).SetAsString(chaves.at(i).Tipo);
        q.ParamByName(QStringLiteral("D%1").arg(i)).SetAsString(chaves.at(i).Documento);
        q.ParamByName(QStringLiteral("I%1").arg(i)).SetAsInteger(chaves.at(i).IdItem);
    }
    q.Open();
    m_.SeriaisSel.emplace();
    for (; !q.Eof(); q.Next())
        m_.SeriaisSel->append({q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed(), {}, m_.IdItemAtual, 0});
}

void TSeriaisItemDigEmNf::PImportaSeriesItem(const QString& CodEmpresaOrig, const QString& CodPedidoOrig,
                                             const QString& TipoPedidoOrig, const QString& CodEmpresa,
                                             const QString& CodPedido, const QString& TipoPedido,
                                             const QString& CodProd, const QString& CodCliente, int IdItemOrig,
                                             int IdItem)
{
    // The origin item's serials: moved by the origin or reserved for it.
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT NUMSERIE, ID_ITEM_RESERVA FROM CONTSER WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND "
        "MOVATUAL = 'S' AND ID_ITEM_RESERVA = :PID_ITEM_RESERVA AND ((DOCUMENTO = :PCODPEDIDO AND TIPOMOV = "
        ":PTIPOPEDIDO) OR (DOCTORESERVA = :PCODPEDIDO2 AND TIPODOCRESERVA = :PTIPOPEDIDO2))"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresaOrig);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PID_ITEM_RESERVA")).SetAsInteger(IdItemOrig);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedidoOrig);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedidoOrig);
    q.ParamByName(QStringLiteral("PCODPEDIDO2")).SetAsString(CodPedidoOrig);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO2")).SetAsString(TipoPedidoOrig);
    q.Open();
    QList<TSerialSelecionado> linhas;
    for (; !q.Eof(); q.Next())
        linhas.append({q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed(), {}, IdItem,
                       q.FieldByName(QStringLiteral("ID_ITEM_RESERVA")).AsInteger()});
    if (linhas.isEmpty())
        return;
    if (m_.FVerificaUtilizacaoDAV()) {
        if (!m_.SeriaisSel)
            m_.SeriaisSel.emplace();
        m_.SeriaisSel->append(linhas);
    }
    // The reservation writes every serial of the selection at once; the
    // usage rows go one per serial.
    m_.GravacaoItem().PGravaSeriaisItem(CodEmpresa, TipoPedido, digEmNf::IdItem(IdItemOrig), digEmNf::IdItem(IdItem),
                                        digEmNf::CodProd(CodProd), digEmNf::CodPedido(CodPedido));
    for (const TSerialSelecionado& s : linhas)
        PGravaUsoSerial(CodEmpresa, CodPedido, TipoPedido, CodCliente, CodProd, s.serial, IdItem);
}

void TSeriaisItemDigEmNf::PReservaSeriesOrcamento(const QList<TItemOrcamento>& Itens)
{
    const QString filial = sessaoAtual::codigoFilial();
    const QString codPedido = m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
    m_.Conexao()->ExecutarEmTransacao([&] {
        TSQLQuery q(m_.Conexao());
        q.SQL().append(QStringLiteral(
            "UPDATE CONTSER SET DOCTORESERVA = :PDOCTORESERVA, TIPODOCRESERVA = :PTIPODOCRESERVA WHERE CODEMPRESA = "
            ":PCODEMPRESA AND CODPROD = :PCODPROD AND TIPOMOV < :PTIPOMOV AND MOVATUAL = :PMOVATUAL AND NUMSERIE = "
            ":PNUMSERIE"));
        for (const TItemOrcamento& item : Itens) {
            if (item.ControleSerie.trimmed() != QLatin1String("S"))
                continue;
            const auto seriais = FListaSeriais(item.Seriais);
            for (int i = 0; i < seriais->Count(); ++i) {
                q.ParamByName(QStringLiteral("PDOCTORESERVA")).SetAsString(codPedido);
                q.ParamByName(QStringLiteral("PTIPODOCRESERVA")).SetAsString(QStringLiteral("51"));
                q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(filial);
                q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(item.CodProd);
                q.ParamByName(QStringLiteral("PTIPOMOV")).SetAsString(QStringLiteral("50"));
                q.ParamByName(QStringLiteral("PMOVATUAL")).SetAsString(QStringLiteral("S"));
                q.ParamByName(QStringLiteral("PNUMSERIE")).SetAsString(seriais->GetItem(i)->GetNumSerie());
                q.ExecSQL();
            }
        }
    });
}
