#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

// The client of the integrator file service (SOAP, document style, UTF-8):
// it tells which file of a group is the current one. Its address comes from
// the caller or, when the caller has none, from the installation's
// EnderecoIntegrador; with neither the service is off and no client can be
// had. A call waits at most the installation's TempoEsperaServicos.

struct ArquivoCabecalho {
    QString descricao;
    int id_arquivo_cabecalho = 0;
    QString observacao;
};

struct Usuario {
    QString funcionario;
    int id = 0;
    QString login;
    int nivelPermissao = 0;
    QString password;  // as the service answers it; never logged or shown
    QString setor;
};

// One file of the service. Parts missing from the answer stay empty.
struct ArquivoItem {
    ArquivoCabecalho arquivoCabecalho;
    QString complemento;
    QDateTime data_alteracao;  // invalid when the answer has none
    QString extensao;
    int id_arquivo_item = 0;
    QString local_arquivo;
    QString nome;
    Usuario usuario;
    QString versao;
};

class WebServiceIntegrador {
public:
    virtual ~WebServiceIntegrador() = default;
    // The current file of the group. Raises "Erro ao consultar o serviço
    // integrador: " followed by the reason when the service gives no answer,
    // answers with an error or a SOAP fault.
    virtual ArquivoItem retornaVersao(int grupo, const QString& complemento) = 0;
};

// The service's namespace when its description is not read.
inline const QString NamespaceWebServiceIntegrador = QStringLiteral("http://services.integradorweb");

// A client of the service. With UsarWSDL, Endereco is where the service's
// description is ("?wsdl" is added to the default address): the address and
// namespace of the port "WebServiceIntegrador" of the service
// "WebServiceIntegradorService" are read from it. Otherwise Endereco is the
// service's own address. Raises "Serviço integrador não configurado." when
// there is no address at all, and "Erro ao obter a descrição do serviço
// integrador: " followed by the reason when the description cannot be read.
std::unique_ptr<WebServiceIntegrador> GetWebServiceIntegrador(bool UsarWSDL = false,
                                                              const QString& Endereco = QString());
