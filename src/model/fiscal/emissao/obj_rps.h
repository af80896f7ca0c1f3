#pragma once

#include <QDate>
#include <QList>
#include <QString>

// One service line of an RPS.
struct TObjRPSItem {
    QString Descricao;
    QString Quantidade;
    QString ValorUnitario;
    QString ValorTotal;
    QString Unidade;
};

// One payment line of an RPS. TipoPagamento: "1" cash, "3" other, "4" and
// "5" card payments by the card model of the receivable's covenant.
struct TObjRPSPagamento {
    int Sequencia = 0;
    QDate Vencimento;
    double Valor = 0;
    QString Documento;
    QString TipoPagamento;
};

// The provisional service receipt (RPS) of a service invoice, as the NFS-e
// generators take it: money values as FormataValor texts, the ISS rate as a
// FormataAliquota text, the issue date as "yyyy-MM-ddThh:mm:ss".
class TObjRPS {
public:
    // Two decimals, "." as separator.
    static QString FormataValor(double Valor);
    // The rate ÷ 100 with up to five decimals ("0.05" for 5 %).
    static QString FormataAliquota(double Aliquota);

    // Identity.
    QString CodCliente;
    QString CodPedido;
    QString TipoPedido;
    QString NumeroRPS;
    QString SerieRPS;
    QString DataEmissao;
    QString StatusRPS;

    // Values.
    QString ValorServicos;
    QString ValorIr;
    QString ValorCsll;
    QString ValorCredito;
    QString BaseCalculo;
    QString Aliquota;
    QString ValorInss;
    QString ValorDeducoes;
    QString ValorLiquidoNfse;
    QString ValorPis;
    QString ValorCofins;
    QString ValorIss;
    // "1" withheld, "2" not.
    QString IssRetido;
    QString ValorIssRetido;

    // Service.
    QString ItemListaServico;
    QString CodigoTributacaoMunicipio;
    QString CodigoCFPS;
    QString CodigoCnae;
    QString Discriminacao;
    QList<TObjRPSItem> Itens;

    // Taker.
    QString TomadorCpf;
    QString TomadorCnpj;
    QString TomadorInscricaoMunicipal;
    QString TomadorInscricaoEstadual;
    QString TomadorRazaoSocial;
    QString TomadorBairro;
    QString TomadorUF;
    QString TomadorCep;
    QString TomadorEndereco;
    QString TomadorNumero;
    QString TomadorComplemento;
    QString TomadorTelefone;
    QString TomadorCelular;
    QString TomadorFax;
    QString TomadorEmail;
    QString TomadorCodigoMunicipio;
    QString TomadorCodigoSiafi;
    QString TomadorCidade;

    // Place of service.
    QString CodigoMunicipioServico;
    QString CodigoSiafiServico;
    QString CidadeServico;
    QString NaturezaOperacao;

    // Provider.
    QString PrestadorCnpj;
    QString PrestadorInscricaoMunicipal;
    QString PrestadorInscricaoEstadual;
    QString PrestadorRazaoSocial;
    QString SeriePrestador;
    QString DDDPrestador;
    QString TelefonePrestador;
    QString EmailPrestador;
    QString CodigoObra;
    QString NumeroArt;
    QString CEPPrestador;
    QString PrestadorBairro;
    QString PrestadorComplemento;
    QString PrestadorEndereco;
    QString PrestadorNumero;
    QString PrestadorUF;
    QString CodigoMunicipioPrestador;
    // "1" Simples Nacional, "2" not.
    QString OptanteSimplesNacional;

    QList<TObjRPSPagamento> Pagamentos;
};
