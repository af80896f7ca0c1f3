#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// One service line of an RPS: quantity as it converts to text, unit and
// total values as "##,###,##0.00" texts net of the apportioned discount.
struct TObjRPSItem {
    QString Descricao;
    QString Quantidade;
    QString ValorUnitario;
    QString ValorTotal;
    QString Unidade;
};

// One payment line of an RPS, numbered 1, 2... by the filler. TipoPagamento:
// "1" cash, "3" other, "4" and "5" card payments by the card model of the
// receivable's covenant. Documento: the receivable's document code, or
// "OUTROS" for a balancing line.
struct TObjRPSPagamento {
    QString Numero = QStringLiteral("1");
    // As FormataDataEmissao makes it.
    QString DataVencimento;
    double Valor = 0;
    QString Documento;
    QString TipoPagamento = QStringLiteral("1");
};

// The fields of the RPS kept behind a setter: name, greatest length (-1: no
// limit) and the label and ending of the length error.
#define MOVANTA_CAMPOS_RPS(CAMPO)                                                                            \
    CAMPO(NumeroRPS, 15, "Número RPS", " excedido")                                                          \
    CAMPO(SerieRPS, 5, "Série RPS", " excedido")                                                             \
    CAMPO(TipoRPS, 1, "Tipo RPS", " excedido")                                                               \
    CAMPO(DataEmissao, -1, "", "")                                                                           \
    CAMPO(NaturezaOperacao, 3, "Natureza Operação", " excedido")                                             \
    CAMPO(RegimeEspecialTributacao, 2, "Regime Especial Tributação", " excedido")                            \
    CAMPO(OptanteSimplesNacional, 1, "Optante Simples Nacional", " excedido")                                \
    CAMPO(IncentivadorCultural, 1, "Incentivador Cultural", " excedido")                                     \
    CAMPO(StatusRPS, 1, "Status RPS", " excedido")                                                           \
    CAMPO(ValorServicos, 18, "Valor Serviços", " excedido")                                                  \
    CAMPO(ValorDeducoes, 18, "Valor Deduções", " excedido")                                                  \
    CAMPO(ValorPis, 18, "Valor Pis", " excedido")                                                            \
    CAMPO(ValorCofins, 18, "Valor Cofins", " excedido")                                                      \
    CAMPO(ValorInss, 18, "Valor Inss", " excedido")                                                          \
    CAMPO(ValorIr, 18, "Valor Ir", " excedido")                                                              \
    CAMPO(ValorCsll, 18, "Valor Csll", " excedido")                                                          \
    CAMPO(IssRetido, 18, "Iss Retido", " excedido")                                                          \
    CAMPO(ValorIss, 18, "Valor Iss", " excedido")                                                            \
    CAMPO(ValorCredito, 18, "Valor Credito", " excedido")                                                    \
    CAMPO(BaseCalculo, 18, "Base Cálculo", " excedido")                                                      \
    CAMPO(Aliquota, 10, "Aliquota", " excedido")                                                             \
    CAMPO(ValorLiquidoNfse, 18, "Valor Líquido NFSE", " excedido")                                           \
    CAMPO(ValorIssRetido, 18, "Valor Iss Retido", " excedido")                                               \
    CAMPO(ItemListaServico, 5, "Item Lista Serviço", " excedido")                                            \
    CAMPO(CodigoCNAE, 7, "Código CNAE do Serviço", " excedido")                                              \
    CAMPO(CodigoTributacaoMunicipio, 20, "Código Tributação Município do Serviço", " excedido")              \
    CAMPO(Discriminacao, 2000, "Discriminação do Serviço", " excedido")                                      \
    CAMPO(CodigoMunicipioServico, 7, "Código Município IBGE do Serviço", " excedido")                        \
    CAMPO(CodigoSIAFIFilial, 10, "Código SIAFI filial", " excedido")                                         \
    CAMPO(NomeMunicipioFilial, 50, "Nome municipio filial", " excedido")                                     \
    CAMPO(CPFTomador, 11, "CPF Tomador", " excedido")                                                        \
    CAMPO(CNPJTomador, 14, "CNPJ Tomador", " excedido")                                                      \
    CAMPO(InscricaoMunicipalTomador, 15, "Inscrição Municipal Tomador", " excedido")                         \
    CAMPO(InscricaoEstadualTomador, 15, "Inscrição Estadual Tomador", " excedido")                           \
    CAMPO(RazaoSocialTomador, 115, "Razao Social Tomador", " excedido")                                      \
    CAMPO(EnderecoTomador, 125, "Endereço Tomador", " excedido")                                             \
    CAMPO(NumeroTomador, 10, "Número Tomador", " excedido")                                                  \
    CAMPO(ComplementoTomador, 60, "Complemento Tomador", " excedido")                                        \
    CAMPO(BairroTomador, 60, "Bairro Tomador", " excedido")                                                  \
    CAMPO(CodigoMunicipioTomador, 7, "Código Município IBGE Tomador", " excedido")                           \
    CAMPO(UFTomador, 2, "UF Tomador", " excedido")                                                           \
    CAMPO(CEPTomador, 8, "CEP Tomador", " excedido")                                                         \
    CAMPO(CodigoSIAFICliente, 10, "Código SIAFI", " cliente excedido")                                       \
    CAMPO(NomeMunicipioCliente, 50, "Nome municipio cliente", " excedido")                                   \
    CAMPO(TelefoneTomador, -1, "", "")                                                                       \
    CAMPO(EmailTomador, -1, "", "")                                                                          \
    CAMPO(CelularTomador, -1, "", "")                                                                        \
    CAMPO(FaxTomador, -1, "", "")                                                                            \
    CAMPO(CNPJPrestador, 14, "CNPJ do prestador", " excedido")                                               \
    CAMPO(InscricaoMunicipalPrestador, 14, "Inscrição Municipal do prestador", " excedido")                  \
    CAMPO(InscricaoEstadualPrestador, 20, "Inscrição Estadual do prestador", " excedido")                    \
    CAMPO(RazaoSocialPrestador, 115, "Razão Social do prestador", " excedido")                               \
    CAMPO(SeriePrestador, -1, "", "")                                                                        \
    CAMPO(DDDPrestador, 14, "DDD do prestador", " excedido")                                                 \
    CAMPO(TelefonePrestador, -1, "", "")                                                                     \
    CAMPO(EmailPrestador, -1, "", "")                                                                        \
    CAMPO(EnderecoPrestador, 125, "Endereço Prestador", " excedido")                                         \
    CAMPO(NumeroPrestador, 10, "Número Prestador", " excedido")                                              \
    CAMPO(ComplementoPrestador, 60, "Complemento Prestador", " excedido")                                    \
    CAMPO(BairroPrestador, 60, "Bairro Prestador", " excedido")                                              \
    CAMPO(CodigoMunicipioPrestador, 7, "Código Município IBGE Prestador", " excedido")                       \
    CAMPO(UFPrestador, 2, "UF Prestador", " excedido")                                                       \
    CAMPO(CEPPrestador, 8, "CEP Prestador", " excedido")                                                     \
    CAMPO(CodigoObra, 15, "Código Obra", " excedido.")                                                       \
    CAMPO(NumeroART, 20, "Numero ART", " excedido.")

// The provisional service receipt (RPS) of a service invoice, as the NFS-e
// generators and the G2KA writer take it. Every value is already the text
// that goes into the XML or the G2KA file: amounts by FormataValor, the ISS
// rate by FormataAliquota, date-times by FormataDataEmissao, codes as digits.
// The record checks nothing but each field's greatest length: a longer text
// raises "Tamanho do campo \"<label>\" excedido" and leaves the old value.
class TObjRPS {
public:
#define MOVANTA_CAMPO_RPS_DECLARA(Nome, Limite, Rotulo, Fim) \
    const QString& Get##Nome() const { return Nome##_; }     \
    void Set##Nome(const QString& Valor);
    MOVANTA_CAMPOS_RPS(MOVANTA_CAMPO_RPS_DECLARA)
#undef MOVANTA_CAMPO_RPS_DECLARA

    // The first 3 characters; never raises.
    const QString& GetCodigoCFPS() const { return CodigoCFPS_; }
    void SetCodigoCFPS(const QString& Valor) { CodigoCFPS_ = Valor.left(3); }

    // The area code of a phone field of 9 characters or more, else empty.
    QString DDDTelefoneTomador() const;
    QString DDDCelularTomador() const;
    QString DDDFaxTomador() const;
    // "rps" + number + series + type: the Id of the RPS element.
    QString IdInfRps() const;

    // Two decimals with "." and no grouping (1234.5 -> "1234.50").
    static QString FormataValor(double Valor);
    static QString FormataValorInteiro(qint64 Valor);
    // The percentage as a fraction, up to five decimals (5 -> "0.05").
    static QString FormataAliquota(double Aliquota);
    // The date as "yyyy-MM-dd", "T" and the time of the call as "hh:mm:ss".
    static QString FormataDataEmissao(const QDateTime& Data);
    // The same for a "dd/mm/yyyy" text.
    static QString FormataDataEmissaoTexto(const QString& Data);

    // Written directly by the fillers and the generators.
    QString CodCliente;
    QString TipoDocto;
    QString CodDocto;
    QString TipoPedido;
    QString CodPedido;
    QString NumNF;
    QString SerieNF;
    QString OutrasRetencoes;
    QString DescontoIncondicionado;
    QString DescontoCondicionado;
    QString AliquotaPis;
    QString AliquotaCofins;
    QString AliquotaIr;
    QString AliquotaCsll;
    QList<TObjRPSItem> Itens;
    QList<TObjRPSPagamento> Pagamentos;

private:
#define MOVANTA_CAMPO_RPS_GUARDA(Nome, Limite, Rotulo, Fim) QString Nome##_;
    MOVANTA_CAMPOS_RPS(MOVANTA_CAMPO_RPS_GUARDA)
#undef MOVANTA_CAMPO_RPS_GUARDA
    QString CodigoCFPS_;
};
