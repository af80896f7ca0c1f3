#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TDocupag;
class TCreditos;

// Customer credits, received cheques and purchase-return abatements given
// back.
class TCreditosCancelaFatur {
public:
    explicit TCreditosCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TCreditosCancelaFatur();
    TCreditosCancelaFatur(const TCreditosCancelaFatur&) = delete;
    TCreditosCancelaFatur& operator=(const TCreditosCancelaFatur&) = delete;

    void PEstornaDevolucaoCompra();
    void PEstornaChequesTerceiros();
    void PEstornaCreditos(bool PorNota);

    // Looks up the payable of the keys given (an empty one is no
    // condition); true when there is one, which stays current.
    bool FLocalizaDocuPag(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodFornec,
                          const QString& CodDocto);

private:
    void gravaLog(const QString& Tabela, const QString& Chave, const QString& Acao);
    void recusaCreditoUsadoPorOutros(const TCreditos& Credito, bool PorNota, bool TodasFiliais);

    TContextoCancelaFatur& c_;
    std::unique_ptr<TDocupag> docuPag_;
};
