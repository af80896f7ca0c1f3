#pragma once

#include <QString>

// The rows the service × activity code screen works on, in memory.

// A service product of the services set; Marcado is "*" when marked.
struct TServicoMarcavel {
    QString Marcado;
    QString CodServico;
    QString DescServico;
    QString CodGrupo;
    QString DescGrupo;
    QString CodSubGrupo;
    QString DescSubGrupo;
    bool marcado() const { return Marcado == QLatin1String("*"); }
};

// A link of a service to a municipality's activity code: CodCidade holds the
// municipality code, CodCid the city's own code.
struct TServAtividade {
    QString CodProd;
    QString CodCidade;
    QString NomeCidade;
    QString CodAtividade;
    QString DescAtividade;
    QString CodListaServico;
    QString DescListaServico;
    double Aliquota = 0;
    QString CodCid;
};

// A city that has a municipality code.
struct TCidadeMunicipio {
    QString CodCidade;
    QString Cidade;
    QString CodMunicipio;
};

// An activity of a municipality's service list, with its list item and ISS
// rate.
struct TAtividadeMunicipio {
    QString CodigoAtividade;
    QString Descricao;
    QString CodigoListaServico;
    QString DescricaoListaServico;
    double AliquotaISS = 0;
};
