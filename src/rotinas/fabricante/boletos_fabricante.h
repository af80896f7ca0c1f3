#pragma once

#include "core/rede/transferencia_http.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One open slip the maker billed the installation with.
struct TTituloBoletoFabricante {
    bool Marcar = false;  // ticked for download
    QString CodCliente;
    QString CgcCpf;
    QString Nome;
    QString EnderecoCob;
    QString BairroCob;
    QString Cidade;
    QString Estado;
    QString CepCob;
    QDateTime DtEmissao;
    QDateTime DtVencimentoOld;  // the original due date
    QDateTime DtVencimento;     // the updated one
    QString NossoNumero;
    QString CodDocto;
    double ValorDocto = 0;  // the updated value
    QString NaoCobrarTarifaBoleto;
    QString Email;
    QString CodEmpresa;
    QString CodBanco;
    QString CodCart;
};

// The maker's slip service: lists the installation's open slips and hands
// the chosen ones out as one zip of PDFs. Its base address is PARADIV
// URL_WSBOLETOQVDJAVA, else the installation's setting
// EnderecoBoletosFabricante; with neither the service is off and every call
// fails. Every call is signed with a token that changes every hour. Shows
// nothing; failures raise with the reason.
class TBoletosFabricante {
public:
    // The base address, trimmed; empty when the service is off.
    static QString EnderecoServico();
    // MD5 of the client code, the branch's CNPJ and the hour
    // ("ddMMyyyyHH"), as 32 upper-case hexadecimal digits.
    static QString GerarToken(const QString& CodCliente, const QString& Cnpj, const QDateTime& Momento);

    // The open slips of the client, in the order of their document number.
    // An answer that is not a list of slips is a failure.
    static QList<TTituloBoletoFabricante> CarregarTitulos(const QString& CodCliente, const QString& Cnpj);
    // The download request's body: the ticked slips as a JSON array.
    static QByteArray MontarJSONSelecionados(const QList<TTituloBoletoFabricante>& Titulos);
    // Sends the download request and writes the answer to ArquivoZip.
    static void BaixarArquivo(const QString& CodCliente, const QString& Cnpj, const QByteArray& Corpo,
                              const QString& ArquivoZip, const TProgressoHttp& Progresso = {});
    // Moves every ".pdf" file found directly in Origem into Destino,
    // replacing one of the same name there; answers the moved files' new
    // paths. Raises at the first one that cannot be moved.
    static QStringList MoverPDFs(const QString& Origem, const QString& Destino);
};
