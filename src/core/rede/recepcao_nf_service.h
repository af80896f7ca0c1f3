#pragma once

#include <QString>
#include <memory>
#include <vector>

// The maker's invoice store: it keeps a copy of every electronic note the
// installations issue. The program asks it for pages of notes to mail the
// issued XML files to the accountant (see the periodic XML mailer).

class TJSONParser;

// One note of the store, each field the member of the same name.
class TJSONNota {
public:
    explicit TJSONNota(const QString& Texto);
    // From a note object already read (an element of a page).
    explicit TJSONNota(const TJSONParser& Leitor);

    QString Id;
    QString Cnpj;
    QString TipoAmbiente;
    QString TipoNFe;  // the document kind: first part of the mailer's file names
    QString CodEmpresa;
    QString NumNF;
    QString Serie;
    QString DataEmissao;
    QString DataSincronizacao;
    QString NumeroNFSe;
    QString Chave;
    QString Xml;              // the authorised document
    QString XmlCancelamento;  // the cancellation; empty when not cancelled
    QString Cancelada;
    QString GerouCobranca;
};

// One page of notes, in the order of the answer, with the page object's
// "totalPages" and "totalElements" (0 when missing or not a number).
class TJSONColNota {
public:
    TJSONColNota() = default;
    explicit TJSONColNota(const QString& Texto);

    void Adicionar(std::unique_ptr<TJSONNota> Nota);
    // Raises the lists' index error outside 0..Quantidade()-1.
    TJSONNota* Item(int Indice) const;
    int Quantidade() const { return static_cast<int>(notas_.size()); }

    qint32 TotalPaginas = 0;
    qint32 TotalElementos = 0;

private:
    std::vector<std::unique_ptr<TJSONNota>> notas_;
};

class TJSONConsultaErroDetalhe {
public:
    explicit TJSONConsultaErroDetalhe(const QString& Texto);
    explicit TJSONConsultaErroDetalhe(const TJSONParser& Leitor);
    QString Mensagem;
};

class TJSONConsultaErroColDetalhe {
public:
    // One detail per element of the array, in order.
    explicit TJSONConsultaErroColDetalhe(const QString& Texto);
    explicit TJSONConsultaErroColDetalhe(const TJSONParser& Lista);
    void Adicionar(std::unique_ptr<TJSONConsultaErroDetalhe> Detalhe);
    TJSONConsultaErroDetalhe* Item(int Indice) const;
    int Quantidade() const { return static_cast<int>(detalhes_.size()); }

private:
    std::vector<std::unique_ptr<TJSONConsultaErroDetalhe>> detalhes_;
};

// The store's error object.
class TJSONConsultaNotaErro {
public:
    explicit TJSONConsultaNotaErro(const QString& Texto);
    ~TJSONConsultaNotaErro();

    QString Timestamp;
    QString Gravidade;
    QString Tipo;
    QString Mensagem;
    QString Caminho;
    QString Status;
    std::unique_ptr<TJSONConsultaErroColDetalhe> Detalhes;
};

// The client of the store. It holds no state: one shared instance serves
// every thread. Its base address is the installation's setting
// EnderecoRecepcaoNF; without it a query fails ("URL base da requisição não
// foi informada.").
class TRecepcaoNFService {
public:
    static TRecepcaoNFService* getInstancia();

    // One page (from 0) of up to 10 notes, ordered by number, matching the
    // filters that are not blank. Dates are "dd/mm/yyyy" (another text raises
    // the date conversion error). An answer with a JSON body gives the list
    // read from it whatever its status (the store's error object reads as an
    // empty list with both totals 0); any other answer raises "Erro ao obter
    // os dados da nota:\rO corpo da resposta não foi retornado como
    // esperado.". Failures of the REST layer pass unchanged.
    std::unique_ptr<TJSONColNota> ConsultarNotas(const QString& Cnpj, const QString& TipoAmbiente,
                                                 const QString& TipoNFe, const QString& DataEmissaoInicial,
                                                 const QString& DataEmissaoFinal, const QString& NumNfInicial,
                                                 const QString& NumNfFinal, const QString& SerieInicial,
                                                 const QString& SerieFinal, const QString& Pagina) const;

    // The query text of those filters (values are not percent-encoded; the
    // store takes them as they are).
    static QString MontarParametros(const QString& Cnpj, const QString& TipoAmbiente, const QString& TipoNFe,
                                    const QString& DataEmissaoInicial, const QString& DataEmissaoFinal,
                                    const QString& NumNfInicial, const QString& NumNfFinal,
                                    const QString& SerieInicial, const QString& SerieFinal, const QString& Pagina);

private:
    TRecepcaoNFService() = default;
};
